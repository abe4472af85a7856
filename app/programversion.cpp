#include "programversion.h"

const char *programVersionText()
{
    return "2.2.4530.0";
}
