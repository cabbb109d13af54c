#pragma once
// Drawing of the controls that have no standard window of their own look: image boxes, picture
// boxes, shapes and lines. Each paints its whole rectangle.
#include <windows.h>

#include "forms/definition.h"
#include "win32/services/native_picture.h"

namespace win32 {

// The model's colour as a COLORREF; system colours 0x800000nn through GetSysColor(nn).
COLORREF colorRef(forms::Color color);

// Draws the picture into `box`: stretched to it, or at its natural size at the box's top left.
void drawPicture(HDC dc, const RECT& box, const NativePicture& picture, bool stretch);

// A rectangle, or a circle centred in the box with the diameter of its shorter side; filled
// solid with `fill` when `filled`, outlined with `outline`.
void drawShape(HDC dc, const RECT& box, forms::ShapeKind kind, bool filled, COLORREF fill, COLORREF outline);

// A one-pixel line between two points, both included.
void drawLine(HDC dc, POINT from, POINT to, COLORREF color, int width);

}  // namespace win32
