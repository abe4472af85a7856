#include "initresources.h"

#include <QtGlobal>

void initTarveloResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}
