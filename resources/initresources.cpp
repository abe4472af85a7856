/*
 * Registers six compiled Qt resource collections, so that their ":/" paths resolve at run time.
 */
#include "initresources.h"

#include <QtGlobal>

void initTarveloResources()
{
    // Q_INIT_RESOURCE does not work inside a namespace, so this function stays global.
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(dialogs);
    Q_INIT_RESOURCE(config);
    Q_INIT_RESOURCE(mainwindow);
    Q_INIT_RESOURCE(pages);
    Q_INIT_RESOURCE(translations);
}
