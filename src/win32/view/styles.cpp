#include "styles.h"

#include <commctrl.h>

namespace win32 {

using forms::BorderStyle;
using forms::Kind;
using forms::ScrollBars;

WindowStyle formStyle(const forms::FormDef& def) {
    // A window with neither caption nor control box has no title bar.
    const bool titleBar = def.controlBox || !def.caption.empty();
    WindowStyle s{WS_CLIPCHILDREN, 0};
    s.style |= titleBar ? WS_OVERLAPPED | WS_CAPTION : WS_POPUP;
    bool minMax = false;
    switch (def.borderStyle) {
        case BorderStyle::None: s.style = WS_CLIPCHILDREN | WS_POPUP; break;
        case BorderStyle::FixedSingle: s.style |= WS_BORDER; minMax = true; break;
        case BorderStyle::Sizable: s.style |= WS_THICKFRAME; minMax = true; break;
        case BorderStyle::FixedDialog:
            s.style |= WS_DLGFRAME;
            s.exStyle |= WS_EX_DLGMODALFRAME;
            break;
    }
    if (titleBar && def.controlBox && def.borderStyle != BorderStyle::None) {
        s.style |= WS_SYSMENU;
        if (minMax && def.minButton) s.style |= WS_MINIMIZEBOX;
        if (minMax && def.maxButton) s.style |= WS_MAXIMIZEBOX;
    }
    // Out of the task bar, a window without a title bar is a tool window, which looks no different
    // without one; any other is given an owner window (View).
    if (def.showInTaskbar)
        s.exStyle |= WS_EX_APPWINDOW;
    else if ((s.style & WS_CAPTION) != WS_CAPTION)
        s.exStyle |= WS_EX_TOOLWINDOW;
    return s;
}

const char* controlClass(Kind kind) {
    switch (kind) {
        case Kind::CommandButton:
        case Kind::OptionButton:
        case Kind::CheckBox:
        case Kind::Frame: return "BUTTON";
        case Kind::TextBox: return "EDIT";
        case Kind::FileListBox: return "LISTBOX";
        case Kind::ProgressBar: return PROGRESS_CLASSA;
        case Kind::Timer: return nullptr;
        case Kind::Label:
        case Kind::Image:
        case Kind::PictureBox:
        case Kind::Shape:
        case Kind::Line: return "STATIC";
    }
    return nullptr;
}

bool takesFocus(Kind kind) {
    switch (kind) {
        case Kind::CommandButton:
        case Kind::OptionButton:
        case Kind::CheckBox:
        case Kind::TextBox:
        case Kind::FileListBox:
        case Kind::PictureBox: return true;
        default: return false;
    }
}

WindowStyle borderBits(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::Image: return {WS_BORDER, 0};
        case Kind::PictureBox: return {0, WS_EX_CLIENTEDGE};
        default: return {};
    }
}

WindowStyle controlStyle(const forms::ControlDef& def, bool visible, bool enabled, int borderStyle) {
    WindowStyle s{WS_CHILD | WS_CLIPSIBLINGS, 0};
    if (visible) s.style |= WS_VISIBLE;
    if (!enabled) s.style |= WS_DISABLED;
    if (def.tabIndex >= 0 && takesFocus(def.kind)) s.style |= WS_TABSTOP;
    switch (def.kind) {
        case Kind::Label:  // SS_LEFT wraps at word breaks
            s.style |= (def.alignment == 1 ? SS_RIGHT : def.alignment == 2 ? SS_CENTER : SS_LEFT) | SS_NOTIFY;
            break;
        case Kind::CommandButton: s.style |= def.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON; break;
        // Not the automatic kinds: the model decides the value, the view only shows it.
        case Kind::OptionButton: s.style |= BS_RADIOBUTTON; break;
        case Kind::CheckBox: s.style |= BS_CHECKBOX; break;
        case Kind::TextBox: {
            const bool vertical = def.scrollBars == ScrollBars::Vertical || def.scrollBars == ScrollBars::Both;
            const bool horizontal = def.scrollBars == ScrollBars::Horizontal || def.scrollBars == ScrollBars::Both;
            if (def.multiLine) {
                // Without a horizontal scroll bar long lines wrap.
                s.style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN;
                if (vertical) s.style |= WS_VSCROLL;
                if (horizontal) s.style |= WS_HSCROLL | ES_AUTOHSCROLL;
            } else {
                s.style |= ES_AUTOHSCROLL;
            }
            if (def.locked) s.style |= ES_READONLY;
            s.exStyle |= WS_EX_CLIENTEDGE;
            break;
        }
        case Kind::FileListBox:
            s.style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
            s.exStyle |= WS_EX_CLIENTEDGE;
            break;
        case Kind::Image:
        case Kind::PictureBox: s.style |= SS_OWNERDRAW | SS_NOTIFY; break;
        // Shapes and lines take no clicks: they let them through to what lies beneath.
        case Kind::Shape:
        case Kind::Line: s.style |= SS_OWNERDRAW; break;
        case Kind::Frame:
            s.style |= BS_GROUPBOX | WS_CLIPCHILDREN;
            s.exStyle |= WS_EX_CONTROLPARENT;  // tab navigation reaches the controls inside
            break;
        case Kind::ProgressBar: s.exStyle |= WS_EX_CLIENTEDGE; break;
        case Kind::Timer: break;
    }
    if (borderStyle == 1) {
        const WindowStyle border = borderBits(def.kind);
        s.style |= border.style;
        s.exStyle |= border.exStyle;
    }
    return s;
}

}  // namespace win32
