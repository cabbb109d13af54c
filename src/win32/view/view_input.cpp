// Native input to model events, and the message loop.
#include "view.h"

#include <string>

#include "painting.h"

namespace win32 {

using forms::Kind;

namespace {

std::string windowText(HWND hwnd) {
    std::string text(static_cast<size_t>(GetWindowTextLengthA(hwnd)) + 1, '\0');
    text.resize(static_cast<size_t>(GetWindowTextA(hwnd, text.data(), static_cast<int>(text.size()))));
    return text;
}

bool isFocusTarget(HWND form, HWND hwnd) {
    return hwnd && IsWindow(hwnd) && IsChild(form, hwnd) && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

// The top-level window that a window belongs to (itself when it is one); nullptr for none. For a
// child window GetParent gives its parent; a top-level window is where the walk ends (there
// GetParent would give the owner).
HWND topLevelWindow(HWND hwnd) {
    while (hwnd && (GetWindowLongA(hwnd, GWL_STYLE) & WS_CHILD)) hwnd = GetParent(hwnd);
    return hwnd;
}

}  // namespace

LRESULT CALLBACK View::formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* f = reinterpret_cast<NativeForm*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!f || !f->model) return DefWindowProcA(hwnd, message, wParam, lParam);
    return f->view->onFormMessage(*f, hwnd, message, wParam, lParam);
}

LRESULT View::onFormMessage(NativeForm& f, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:
            // The model unloads the window (or its unload handler refuses); the view follows.
            app_.userClose(*f.model);
            return 0;
        case WM_SYSCOMMAND:
            // A window that cannot be moved refuses the move from its system menu.
            if (!f.model->def().movable && (wParam & 0xFFF0) == SC_MOVE) return 0;
            break;
        case WM_NCLBUTTONDOWN:
            // ... and from a drag of its caption.
            if (!f.model->def().movable && wParam == HTCAPTION) {
                SetActiveWindow(hwnd);
                return 0;
            }
            break;
        case WM_COMMAND:
            if (NativeControl* c = find(reinterpret_cast<HWND>(lParam))) onCommand(*c, HIWORD(wParam));
            return 0;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            if (NativeControl* c = find(reinterpret_cast<HWND>(lParam))) return onCtlColor(*c, reinterpret_cast<HDC>(wParam));
            break;
        case WM_DRAWITEM: {
            const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
            if (NativeControl* c = find(item.hwndItem)) {
                onDrawItem(*c, item);
                return TRUE;
            }
            break;
        }
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, brush(formBackColor(f)));
            return 1;
        }
        case WM_TIMER:
            for (const auto& c : f.controls) {
                if (c->model->kind() == Kind::Timer && static_cast<WPARAM>(c->id) == wParam) {
                    app_.timerTick(*c->model);
                    break;
                }
            }
            return 0;
        case WM_CHAR:
            // No control has the focus: the key goes to the window.
            app_.userKeyPress(*f.model, nullptr, static_cast<unsigned char>(wParam));
            return 0;
        case WM_ACTIVATE:
            if (HIWORD(wParam) != 0) break;  // minimised
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(hwnd, focus)) f.lastFocus = focus;
            } else {
                SetFocus(isFocusTarget(hwnd, f.lastFocus) ? f.lastFocus : hwnd);
            }
            return 0;
        case WM_NEXTDLGCTL: {
            // Sent by the dialog manager for arrow keys in a group.
            HWND next = LOWORD(lParam) ? reinterpret_cast<HWND>(wParam) : GetNextDlgTabItem(hwnd, GetFocus(), wParam != 0);
            if (next) SetFocus(next);
            return 0;
        }
        default: break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK View::controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* c = reinterpret_cast<NativeControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_NCDESTROY) {
        // The last message: the class's procedure takes the window back.
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(c->original));
        return c->callOriginal(hwnd, message, wParam, lParam);
    }
    if (!c->form->model) return c->callOriginal(hwnd, message, wParam, lParam);  // being destroyed
    return c->view->onControlMessage(*c, hwnd, message, wParam, lParam);
}

LRESULT View::onControlMessage(NativeControl& c, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    const Kind kind = c.model->kind();
    switch (message) {
        case WM_CHAR: {
            // The window (when it previews keys) and the control see the key first; a handler can
            // drop it before it enters a text box.
            const int key = app_.userKeyPress(*c.form->model, c.model, static_cast<unsigned char>(wParam));
            if (key == 0 || !IsWindow(hwnd)) return 0;
            return c.callOriginal(hwnd, message, static_cast<WPARAM>(static_cast<unsigned char>(key)), lParam);
        }
        case WM_KEYDOWN:
            // A multi-line edit would close its window on Esc; Esc belongs to the cancel button.
            if (kind == Kind::TextBox && wParam == VK_ESCAPE) return 0;
            break;
        case WM_SETFOCUS:
            if (kind == Kind::OptionButton) {
                // On Windows an unchecked option button reports a click when it merely gets the
                // focus (Wine 8 does not); the model selects options only on real clicks.
                c.takingFocus = true;
                const LRESULT result = c.callOriginal(hwnd, message, wParam, lParam);
                c.takingFocus = false;
                return result;
            }
            break;
        default: break;
    }
    if (kind != Kind::Frame) return c.callOriginal(hwnd, message, wParam, lParam);

    // A frame holds its controls: their notifications go on to the window, and its bare area
    // takes clicks (a group box would let them through).
    switch (message) {
        case WM_COMMAND:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
        case WM_CTLCOLORBTN:
        case WM_DRAWITEM: return SendMessageA(c.form->hwnd, message, wParam, lParam);
        case WM_NCHITTEST: return HTCLIENT;
        case WM_LBUTTONDOWN:
            app_.userClick(*c.model);
            return 0;
        case WM_LBUTTONUP:
        case WM_LBUTTONDBLCLK: return 0;
        case WM_ERASEBKGND: {
            RECT r;
            GetClientRect(hwnd, &r);
            FillRect(reinterpret_cast<HDC>(wParam), &r, brush(backColor(c)));
            return 1;
        }
        default: return c.callOriginal(hwnd, message, wParam, lParam);
    }
}

void View::onCommand(NativeControl& c, int code) {
    forms::Control& m = *c.model;
    switch (m.kind()) {
        case Kind::CommandButton:
        case Kind::CheckBox:
            if (code == BN_CLICKED) app_.userClick(m);
            break;
        case Kind::OptionButton:
            if (code == BN_CLICKED && !c.takingFocus) app_.userClick(m);
            break;
        case Kind::Label:
        case Kind::Image:
        case Kind::PictureBox:
            if (code == STN_CLICKED) app_.userClick(m);
            break;
        case Kind::TextBox:
            if (code == EN_CHANGE && !settingText_) app_.userEdit(m, windowText(c.hwnd));
            break;
        case Kind::FileListBox:
            if (code == LBN_SELCHANGE)
                app_.userSelect(m, static_cast<int>(SendMessageA(c.hwnd, LB_GETCURSEL, 0, 0)));
            break;
        default: break;
    }
}

LRESULT View::onCtlColor(NativeControl& c, HDC dc) {
    SetTextColor(dc, colorRef(foreColor(c)));
    SetBkColor(dc, colorRef(backColor(c)));
    return reinterpret_cast<LRESULT>(brush(backColor(c)));
}

void View::onDrawItem(NativeControl& c, const DRAWITEMSTRUCT& item) {
    const forms::Control& m = *c.model;
    const forms::ControlDef& def = m.def();
    HDC dc = item.hDC;
    const RECT& box = item.rcItem;
    // Image boxes, shapes and lines have no background of their own: the one beneath shows.
    FillRect(dc, &box, brush(m.kind() == Kind::PictureBox ? backColor(c) : parentBackColor(c)));
    switch (m.kind()) {
        case Kind::Image:
            if (c.picture) drawPicture(dc, box, *c.picture, def.stretch);
            break;
        case Kind::PictureBox:
            if (c.picture) drawPicture(dc, box, *c.picture, false);
            break;
        case Kind::Shape: {
            const COLORREF fill = colorRef(def.fillColor);
            const COLORREF outline = def.foreColor ? colorRef(*def.foreColor)
                                                   : def.filled ? fill : colorRef(forms::sys::WindowText);
            drawShape(dc, box, def.shape, def.filled, fill, outline);
            break;
        }
        case Kind::Line: {
            RECT r;
            GetWindowRect(item.hwndItem, &r);
            MapWindowPoints(nullptr, GetParent(item.hwndItem), reinterpret_cast<POINT*>(&r), 2);
            const POINT from{dpi_.pixelsX(m.left()) - r.left, dpi_.pixelsY(m.top()) - r.top};
            const POINT to{dpi_.pixelsX(m.width()) - r.left, dpi_.pixelsY(m.height()) - r.top};
            drawLine(dc, from, to, colorRef(def.foreColor.value_or(forms::sys::WindowText)), def.lineWidth);
            break;
        }
        default: break;
    }
}

// ---- The message loop ----

forms::Control* View::buttonForKey(const NativeForm& f, WPARAM key) const {
    auto usable = [](const forms::Control& m) { return m.visible() && m.enabled(); };
    if (key == VK_RETURN) {
        // Enter clicks the command button that has the focus, else the default button.
        if (NativeControl* focused = find(GetFocus()))
            if (focused->form == &f && focused->model->kind() == Kind::CommandButton) return focused->model;
    }
    for (const auto& c : f.controls) {
        const forms::Control& m = *c->model;
        if (m.kind() != Kind::CommandButton || !usable(m)) continue;
        if (key == VK_RETURN ? m.def().isDefault : m.def().isCancel) return c->model;
    }
    return nullptr;
}

bool View::preTranslate(MSG& msg) {
    HWND root = topLevelWindow(msg.hwnd);
    NativeForm* f = root ? findForm(root) : nullptr;
    if (!f) return false;
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_RETURN || msg.wParam == VK_ESCAPE)) {
        if (forms::Control* button = buttonForKey(*f, msg.wParam)) {
            app_.userClick(*button);
            return true;
        }
        return false;  // no such button: the key becomes a typed character
    }
    return IsDialogMessageA(root, &msg) != FALSE;
}

void View::processMessage(MSG& msg) {
    if (!preTranslate(msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    retired_.clear();  // no handler of an unloaded window is running any more
}

int View::run() {
    MSG msg;
    while (!ended_) {
        const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
        if (got == 0) return static_cast<int>(msg.wParam);
        if (got < 0) return 1;
        processMessage(msg);
    }
    return 0;
}

void View::pumpPending() {
    MSG msg;
    while (!ended_ && PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(msg.wParam));
            return;
        }
        processMessage(msg);
    }
}

}  // namespace win32
