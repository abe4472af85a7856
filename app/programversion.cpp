#include "programversion.h"

// Test copies of the program are built with another version text.
#ifndef TARVELO_VERSION_TEXT
#define TARVELO_VERSION_TEXT "2.2.4530.0"
#endif

const char *programVersionText()
{
    return TARVELO_VERSION_TEXT;
}
