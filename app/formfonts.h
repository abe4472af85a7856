#pragma once

// The forms are laid out in pixels for 96 logical DPI and name Windows fonts
// ("Arial", "MS Shell Dlg 2", "Tahoma"); a widget they give no font shows the
// Windows default, "MS Shell Dlg 2" at 8.25 points. Qt on Linux reports 100
// DPI, which makes every font given in points 4% larger than its field, falls
// back to a wider face for the Windows dialog fonts, and has a default font of
// its own that differs from one platform plugin to the next.

// Fixes the font DPI at the forms' 96 unless the user has set QT_FONT_DPI,
// substitutes the metric-compatible Liberation Sans for the Windows dialog
// fonts and makes the Windows default font the application's. Call it before
// the application object is constructed, in every process that shows a window.
void prepareFormFonts();

// The font DPI the forms are drawn with.
constexpr int formFontDpi = 96;
