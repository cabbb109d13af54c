/*
 * Paints owner-drawn controls with GDI. Model colours become COLORREFs, bitmaps are copied through
 * a memory DC and icons drawn directly. Each pen, brush and bitmap is selected only for the
 * drawing and selected back out, so the caller's device context is left as it was.
 */
#include "painting.h"

#include <algorithm>

#include "picture_loader.h"
#include "win32/services/windows_9x.h"

namespace win32 {

COLORREF colorRef(forms::Color color) {
    // System colours go through GetSysColor; any other keeps its low 24 bits, and the top byte is
    // dropped.
    if (forms::isSystemColor(color)) return GetSysColor(forms::systemColorIndex(color));
    return static_cast<COLORREF>(color & 0x00FFFFFFu);
}

void drawPicture(HDC dc, const RECT& box, const NativePicture& picture, bool stretch) {
    const SIZE natural = pictureSize(picture);
    const int width = stretch ? box.right - box.left : natural.cx;
    // Unstretched, the picture keeps its natural size and may overrun or fall short of the box.
    const int height = stretch ? box.bottom - box.top : natural.cy;
    // Halftone averages the pixels that a shrunk picture merges; an enlarged one keeps its pixels
    // sharp (Wine's halftone would blur them into their neighbours). Windows 95/98 have no
    // halftone mode: there a shrunk picture drops rows and columns too.
    const bool shrinks = width < natural.cx || height < natural.cy;
    SetStretchBltMode(dc, shrinks && !isWindows9x() ? HALFTONE : COLORONCOLOR);
    // The brush origin is set after the stretch mode, because halftone stretching needs it.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    // An icon is drawn with its own mask by DrawIconEx, so only bitmaps take the memory DC below.
    if (picture.icon) {
        DrawIconEx(dc, box.left, box.top, picture.icon, width, height, 0, nullptr, DI_NORMAL);
        return;
    }
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old = SelectObject(source, picture.bitmap);
    StretchBlt(dc, box.left, box.top, width, height, source, 0, 0, natural.cx, natural.cy, SRCCOPY);
    // The bitmap is selected back out before the DC is deleted, so the picture's handle stays
    // usable for the next paint.
    SelectObject(source, old);
    DeleteDC(source);
}

void drawShape(HDC dc, const RECT& box, forms::ShapeKind kind, bool filled, COLORREF fill, COLORREF outline) {
    HPEN pen = CreatePen(PS_SOLID, 1, outline);
    HBRUSH brush = filled ? CreateSolidBrush(fill) : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    HGDIOBJ oldPen = SelectObject(dc, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    if (kind == forms::ShapeKind::Circle) {
        const int width = box.right - box.left, height = box.bottom - box.top;
        // A 100×60 box gives diameter 60, offsets 20 and 0: the circle spans x 20..80 of the box.
        const int diameter = std::min(width, height);
        const int left = box.left + (width - diameter) / 2, top = box.top + (height - diameter) / 2;
        Ellipse(dc, left, top, left + diameter, top + diameter);
    } else {
        Rectangle(dc, box.left, box.top, box.right, box.bottom);
    }
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(pen);
    // The stock null brush is not deleted; only a created brush is.
    if (filled) DeleteObject(brush);
}

void drawLine(HDC dc, POINT from, POINT to, COLORREF color, int width) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
    // Only one-pixel lines get their end point set; wider pens leave it out.
    if (width == 1) SetPixel(dc, to.x, to.y, color);  // LineTo leaves out the end point
    SelectObject(dc, old);
    DeleteObject(pen);
}

}  // namespace win32
