#pragma once
// The model measures in twips (1440 to the inch); the screen in pixels at the display's resolution.
#include <windows.h>

namespace win32 {

struct Dpi {
    int x = 96;
    int y = 96;

    // Rounded to the nearest pixel, halves away from zero.
    int pixelsX(int twips) const { return MulDiv(twips, x, 1440); }
    int pixelsY(int twips) const { return MulDiv(twips, y, 1440); }

    // LOGPIXELSX and LOGPIXELSY of the screen.
    static Dpi ofScreen() {
        HDC dc = GetDC(nullptr);
        Dpi dpi{GetDeviceCaps(dc, LOGPIXELSX), GetDeviceCaps(dc, LOGPIXELSY)};
        ReleaseDC(nullptr, dc);
        return dpi;
    }
};

}  // namespace win32
