#pragma once
// Identifiers of the resources linked into the executable. Pictures stored with the window
// definitions are RCDATA resources named after the picture: "logo.bmp" -> LOGO_BMP.
#define IDI_ICON_B 1  // first icon: the executable's own
#define IDI_ICON_A 2
