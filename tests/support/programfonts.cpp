// Linked into every test and benchmark executable. They build the programs'
// windows in-process, so they get the fonts and the style the programs prepare
// before their application object: this runs before main, and so before
// QTEST_MAIN's.
#include "app/formfonts.h"
#include "app/platformlook.h"

namespace {

[[maybe_unused]] const bool programFontsPrepared = (prepareFormFonts(), preparePlatformLook(), true);

}
