/*
 * Supplies the updater's version text, which a build definition may override.
 */
#include "updaterversion.h"

#ifndef UPDATER_VERSION_TEXT
#define UPDATER_VERSION_TEXT "1.3.0814.3"
#endif

const char *updaterVersionText()
{
    return UPDATER_VERSION_TEXT;
}
