// Linked into every test and benchmark executable. They build the programs'
// windows in-process, so they get the fonts the programs prepare before their
// application object: this runs before main, and so before QTEST_MAIN's.
#include "app/formfonts.h"

namespace {

[[maybe_unused]] const bool programFontsPrepared = (prepareFormFonts(), true);

}
