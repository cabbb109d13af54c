#pragma once
// Which native window stands for a model window or control, and with which styles.
#include <windows.h>

#include "forms/definition.h"

namespace win32 {

struct WindowStyle {
    DWORD style = 0;
    DWORD exStyle = 0;
};

// The top-level window of a form: border, title bar, control box, minimise and maximise buttons,
// task-bar visibility (a window with a title bar left out of the task bar is also given an owner
// window).
WindowStyle formStyle(const forms::FormDef& def);

// The window class of a control kind; nullptr for a kind with no window (timers).
const char* controlClass(forms::Kind kind);

// The styles of a control with the given state. Everything but WS_VISIBLE, WS_DISABLED and
// the border follows from the stored definition.
WindowStyle controlStyle(const forms::ControlDef& def, bool visible, bool enabled, int borderStyle);

// The style bits that borderStyle 1 adds to a control of this kind.
WindowStyle borderBits(forms::Kind kind);

// Whether the kind can take the focus (and so a place in the tab order).
bool takesFocus(forms::Kind kind);

}  // namespace win32
