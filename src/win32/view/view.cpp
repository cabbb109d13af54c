#include "view.h"

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cmath>

#include "native_name.h"
#include "picture_loader.h"
#include "resources/resource_ids.h"
#include "styles.h"

namespace win32 {

using forms::Kind;

namespace {

constexpr const char* kFormClass = "BootcrestForm";
constexpr int kFirstControlId = 100;  // clear of IDOK and IDCANCEL

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The stored icons and the icon resources that hold them.
int iconResource(const std::string& name) {
    const std::string key = lower(name);
    if (key == "icon_a.ico") return IDI_ICON_A;
    if (key == "icon_b.ico") return IDI_ICON_B;
    return 0;
}

bool hasText(Kind kind) {
    switch (kind) {
        case Kind::Label:
        case Kind::CommandButton:
        case Kind::OptionButton:
        case Kind::CheckBox:
        case Kind::TextBox:
        case Kind::Frame: return true;
        default: return false;
    }
}

bool isDrawnOnWindow(Kind kind) {
    return kind == Kind::Label || kind == Kind::Image || kind == Kind::Shape || kind == Kind::Line;
}

bool isOwnerDrawn(Kind kind) {
    return kind == Kind::Image || kind == Kind::PictureBox || kind == Kind::Shape || kind == Kind::Line;
}

// The progress bar's class comes from the common controls library, loaded when the first
// progress bar is made rather than at start, where no window needs it. Every version of the
// library has InitCommonControls.
void registerProgressBarClass() {
    static const bool registered = [] {
        HMODULE library = LoadLibraryA("comctl32.dll");
        using Init = void(WINAPI*)();
        auto init = library ? reinterpret_cast<Init>(reinterpret_cast<void*>(GetProcAddress(library, "InitCommonControls")))
                            : nullptr;
        if (init) init();
        return init != nullptr;
    }();
    (void)registered;
}

}  // namespace

View::View(forms::App& app, HINSTANCE instance) : app_(app), instance_(instance), dpi_(Dpi::ofScreen()) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = formProc;
    wc.hInstance = instance_;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kFormClass;
    RegisterClassExA(&wc);  // fails harmlessly when a view of this process registered it before

    app_.addObserver(this);
}

View::~View() {
    app_.removeObserver(this);
    while (!forms_.empty()) destroy(*forms_.begin()->second);
    retired_.clear();
    if (owner_) DestroyWindow(owner_);
    if (measuring_) DeleteDC(measuring_);
    for (auto& [key, handle] : fonts_) DeleteObject(handle);
    for (auto& [color, handle] : brushes_)
        if (!forms::isSystemColor(color)) DeleteObject(handle);
}

// ---- Windows ----

void View::formLoaded(forms::Form& form) {
    const forms::FormDef& def = form.def();
    auto record = std::make_unique<NativeForm>();
    NativeForm& f = *record;
    f.view = this;
    f.model = &form;

    const WindowStyle style = formStyle(def);
    // Out of the task bar, a window that is not a tool window is owned by a hidden window.
    HWND owner = def.showInTaskbar || (style.exStyle & WS_EX_TOOLWINDOW) ? nullptr : ownerWindow();
    RECT frame{0, 0, dpi_.pixelsX(def.clientWidth), dpi_.pixelsY(def.clientHeight)};
    AdjustWindowRectEx(&frame, style.style, FALSE, style.exStyle);
    // Manual position: the client area's top left at the stored place. A centred window is made
    // in the middle of the screen (its size never changes), so showing it needs no move.
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    int x = dpi_.pixelsX(def.left) + frame.left, y = dpi_.pixelsY(def.top) + frame.top;
    if (def.startUpPosition == forms::StartUpPosition::CenterScreen) {
        x = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
        y = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    }
    f.hwnd = CreateWindowExA(style.exStyle, kFormClass, form.caption().c_str(), style.style, x, y, width, height,
                             owner, nullptr, instance_, &f);
    setNativeName(f.hwnd, form.name());
    if (const int icon = iconResource(def.icon)) {
        auto load = [&](int cx, int cy) {
            return reinterpret_cast<LPARAM>(LoadImageA(instance_, MAKEINTRESOURCEA(icon), IMAGE_ICON,
                                                       GetSystemMetrics(cx), GetSystemMetrics(cy), LR_SHARED));
        };
        SendMessageA(f.hwnd, WM_SETICON, ICON_BIG, load(SM_CXICON, SM_CYICON));
        SendMessageA(f.hwnd, WM_SETICON, ICON_SMALL, load(SM_CXSMICON, SM_CYSMICON));
    }
    forms_[&form] = std::move(record);

    // A new child window goes beneath its siblings. The windowed controls come first, in focus
    // order, so that the native tab order follows it. Labels, images, shapes and lines are drawn on
    // the window itself, beneath every control that is a window of its own: where they overlap, the
    // control covers them. They come last, the last one defined first, so that among themselves the
    // later in the definition lies on top.
    std::vector<forms::Control*> windowed, drawn;
    for (const auto& control : form.controls())
        (isDrawnOnWindow(control->kind()) ? drawn : windowed).push_back(control.get());
    std::stable_sort(windowed.begin(), windowed.end(), [](const forms::Control* a, const forms::Control* b) {
        const int ta = a->def().tabIndex, tb = b->def().tabIndex;
        if ((ta < 0) != (tb < 0)) return tb < 0;
        return ta < tb;
    });
    for (forms::Control* control : windowed) createControl(f, *control);
    for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) createControl(f, **it);
}

HWND View::ownerWindow() {
    if (!owner_)
        owner_ = CreateWindowExA(0, kFormClass, "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, instance_, nullptr);
    return owner_;
}

void View::formUnloaded(forms::Form& form) {
    auto it = forms_.find(&form);
    if (it != forms_.end()) destroy(*it->second);
}

void View::destroy(NativeForm& f) {
    for (auto& control : f.controls) {
        byModel_.erase(control->model);
        if (control->hwnd) {
            byWindow_.erase(control->hwnd);
            clearNativeName(control->hwnd);
        }
    }
    clearNativeName(f.hwnd);
    f.model = nullptr;
    SetWindowLongPtrA(f.hwnd, GWLP_USERDATA, 0);
    DestroyWindow(f.hwnd);
    // A handler of this window may still be on the stack: the record goes once it has returned.
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& entry) { return entry.second.get() == &f; });
    retired_.push_back(std::move(it->second));
    forms_.erase(it);
}

void View::formChanged(forms::Form& form, forms::FormProp what) {
    auto it = forms_.find(&form);
    if (it == forms_.end()) return;
    NativeForm& f = *it->second;
    switch (what) {
        case forms::FormProp::Caption: SetWindowTextA(f.hwnd, form.caption().c_str()); break;
        case forms::FormProp::Visible: show(f, form.visible()); break;
    }
}

void View::show(NativeForm& f, bool visible) {
    if (!visible) {
        ShowWindow(f.hwnd, SW_HIDE);
        return;
    }
    if (!f.shownBefore) {
        f.shownBefore = true;
        f.lastFocus = firstInTabOrder(f);
    }
    // Activation gives the focus to lastFocus (onFormMessage, WM_ACTIVATE).
    ShowWindow(f.hwnd, SW_SHOW);
    SetForegroundWindow(f.hwnd);
}

HWND View::firstInTabOrder(const NativeForm& f) const {
    const forms::Control* first = nullptr;
    for (const auto& c : f.controls) {
        const forms::Control& m = *c->model;
        if (m.def().tabIndex < 0 || !takesFocus(m.kind()) || !m.visible() || !m.enabled()) continue;
        if (!m.def().container.empty()) {
            const forms::Control* frame = f.model->findControl(m.def().container);
            if (frame && (!frame->visible() || !frame->enabled())) continue;
        }
        if (!first || m.def().tabIndex < first->def().tabIndex) first = &m;
    }
    return first ? find(*first)->hwnd : nullptr;
}

// ---- Controls ----

View::NativeControl& View::createControl(NativeForm& f, forms::Control& control) {
    if (NativeControl* existing = find(control)) return *existing;
    HWND parent = f.hwnd;
    if (!control.def().container.empty()) {
        // A frame is made before the first control inside it; positions inside it are relative to it.
        if (forms::Control* frame = f.model->findControl(control.def().container))
            parent = createControl(f, *frame).hwnd;
    }
    auto record = std::make_unique<NativeControl>();
    NativeControl& c = *record;
    c.view = this;
    c.form = &f;
    c.model = &control;
    const auto& all = f.model->controls();
    c.id = kFirstControlId + static_cast<int>(std::find_if(all.begin(), all.end(), [&](const auto& p) {
                                                  return p.get() == &control;
                                              }) - all.begin());
    f.controls.push_back(std::move(record));
    byModel_[&control] = &c;

    if (control.kind() == Kind::ProgressBar) registerProgressBarClass();
    if (const char* className = controlClass(control.kind())) {
        const WindowStyle style = controlStyle(control.def(), control.visible(), control.enabled(), control.borderStyle());
        const RECT r = controlRect(control);
        c.hwnd = CreateWindowExA(style.exStyle, className, hasText(control.kind()) ? control.caption().c_str() : "",
                                 style.style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(c.id)), instance_, nullptr);
        byWindow_[c.hwnd] = &c;
        setNativeName(c.hwnd, f.model->name() + "." + control.fullName());
        SendMessageA(c.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font(control.def().font.value_or(f.model->def().font))), FALSE);
        // Subclassed the way every version of Windows knows: the control's record in its user data,
        // our procedure in front of the class's own.
        SetWindowLongPtrA(c.hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&c));
        c.original = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(c.hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&View::controlProc)));
    }
    initControl(c);
    return c;
}

void View::initControl(NativeControl& c) {
    const forms::Control& m = *c.model;
    switch (m.kind()) {
        case Kind::OptionButton:
        case Kind::CheckBox:
            // Unchecking a radio button also takes its tab stop: while no option of a group is
            // selected every one stays reachable; once one is, the group's tab stop is on it.
            if (m.value() != 0) SendMessageA(c.hwnd, BM_SETCHECK, static_cast<WPARAM>(m.value()), 0);
            break;
        case Kind::TextBox:
            if (m.def().maxLength > 0) SendMessageA(c.hwnd, EM_SETLIMITTEXT, static_cast<WPARAM>(m.def().maxLength), 0);
            break;
        case Kind::FileListBox: fillList(c); break;
        case Kind::ProgressBar:
            // The 16-bit range message: the 32-bit one needs common controls 4.70 or later.
            SendMessageA(c.hwnd, PBM_SETRANGE, 0, MAKELPARAM(m.def().min, m.def().max));
            SendMessageA(c.hwnd, PBM_SETPOS, static_cast<WPARAM>(m.value()), 0);
            break;
        case Kind::Image:
        case Kind::PictureBox: c.picture = loadPicture(instance_, m.picture()); break;
        case Kind::Timer: updateTimer(c); break;
        default: break;
    }
}

void View::controlChanged(forms::Control& control, forms::Prop what) {
    NativeControl* found = find(control);
    if (!found) return;
    NativeControl& c = *found;
    const forms::Control& m = control;
    if (m.kind() == Kind::Timer) {
        if (what == forms::Prop::Enabled || what == forms::Prop::Interval) updateTimer(c);
        return;
    }
    switch (what) {
        case forms::Prop::Caption: {
            if (!hasText(m.kind())) break;
            if (m.kind() == Kind::TextBox) {
                // The text the user typed comes back from the model: leave the box (and its caret) alone.
                std::string current(static_cast<size_t>(GetWindowTextLengthA(c.hwnd)) + 1, '\0');
                current.resize(static_cast<size_t>(GetWindowTextA(c.hwnd, current.data(), static_cast<int>(current.size()))));
                if (current == m.text()) break;
            }
            const bool wasSetting = settingText_;
            settingText_ = true;
            SetWindowTextA(c.hwnd, m.caption().c_str());
            settingText_ = wasSetting;
            if (m.kind() == Kind::Label && m.def().autoSize) {
                const RECT r = controlRect(m);
                SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                             SWP_NOZORDER | SWP_NOACTIVATE);
            }
            break;
        }
        case forms::Prop::Visible: ShowWindow(c.hwnd, m.visible() ? SW_SHOWNA : SW_HIDE); break;
        case forms::Prop::Enabled: EnableWindow(c.hwnd, m.enabled()); break;
        case forms::Prop::Value:
            if (m.kind() == Kind::ProgressBar)
                SendMessageA(c.hwnd, PBM_SETPOS, static_cast<WPARAM>(m.value()), 0);
            else
                SendMessageA(c.hwnd, BM_SETCHECK, static_cast<WPARAM>(m.value()), 0);
            break;
        case forms::Prop::ListIndex: SendMessageA(c.hwnd, LB_SETCURSEL, static_cast<WPARAM>(m.listIndex()), 0); break;
        case forms::Prop::List: fillList(c); break;
        case forms::Prop::Picture:
            c.picture = loadPicture(instance_, m.picture());
            InvalidateRect(c.hwnd, nullptr, TRUE);
            break;
        case forms::Prop::Geometry: {
            const RECT r = controlRect(m);
            SetWindowPos(c.hwnd, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            if (isOwnerDrawn(m.kind())) InvalidateRect(c.hwnd, nullptr, TRUE);
            break;
        }
        case forms::Prop::BorderStyle: setBorder(c); break;
        case forms::Prop::Interval: break;
        case forms::Prop::Focus: SetFocus(c.hwnd); break;
    }
}

void View::fillList(NativeControl& c) {
    const forms::Control& m = *c.model;
    SendMessageA(c.hwnd, WM_SETREDRAW, FALSE, 0);
    SendMessageA(c.hwnd, LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < m.listCount(); ++i)
        SendMessageA(c.hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(m.list(i).c_str()));
    SendMessageA(c.hwnd, LB_SETCURSEL, static_cast<WPARAM>(m.listIndex()), 0);
    SendMessageA(c.hwnd, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

void View::updateTimer(NativeControl& c) {
    const forms::Control& m = *c.model;
    const auto id = static_cast<UINT_PTR>(c.id);
    if (m.enabled() && m.interval() > 0)
        SetTimer(c.form->hwnd, id, static_cast<UINT>(m.interval()), nullptr);
    else
        KillTimer(c.form->hwnd, id);
}

void View::setBorder(NativeControl& c) {
    const WindowStyle bits = borderBits(c.model->kind());
    const bool on = c.model->borderStyle() == 1;
    auto apply = [&](int index, DWORD mask) {
        const auto value = static_cast<DWORD>(GetWindowLongPtrA(c.hwnd, index));
        SetWindowLongPtrA(c.hwnd, index, static_cast<LONG_PTR>(on ? value | mask : value & ~mask));
    };
    apply(GWL_STYLE, bits.style);
    apply(GWL_EXSTYLE, bits.exStyle);
    SetWindowPos(c.hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    InvalidateRect(c.hwnd, nullptr, TRUE);
}

RECT View::controlRect(const forms::Control& m) const {
    if (m.kind() == Kind::Line) {
        // A line keeps its end points in left, top (x1, y1) and width, height (x2, y2).
        const int x1 = dpi_.pixelsX(m.left()), y1 = dpi_.pixelsY(m.top());
        const int x2 = dpi_.pixelsX(m.width()), y2 = dpi_.pixelsY(m.height());
        const int thickness = std::max(1, m.def().lineWidth);
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + thickness, std::max(y1, y2) + thickness};
    }
    const int left = dpi_.pixelsX(m.left()), top = dpi_.pixelsY(m.top());
    RECT r{left, top, left + dpi_.pixelsX(m.width()), top + dpi_.pixelsY(m.height())};
    if (m.kind() == Kind::Label && m.def().autoSize) {
        // A label that sizes itself takes one line of its text; a right-aligned one keeps its right
        // edge, a centred one its middle.
        const SIZE text = textExtent(m);
        const int grow = text.cx - (r.right - r.left);
        if (m.def().alignment == 1) r.left -= grow;
        else if (m.def().alignment == 2) r.left -= grow / 2;
        r.right = r.left + text.cx;
        r.bottom = r.top + text.cy;
    }
    return r;
}

SIZE View::textExtent(const forms::Control& m) const {
    // One memory DC, like the screen, measures every label's text.
    if (!measuring_) measuring_ = CreateCompatibleDC(nullptr);
    HDC dc = measuring_;
    HGDIOBJ old = SelectObject(dc, const_cast<View*>(this)->font(m.def().font.value_or(m.form().def().font)));
    RECT r{0, 0, 0, 0};
    const std::string& text = m.caption();
    DrawTextA(dc, text.empty() ? " " : text.c_str(), -1, &r, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    if (text.empty()) r.right = 0;
    SelectObject(dc, old);
    return SIZE{r.right, r.bottom};
}

// ---- Fonts and colours ----

HFONT View::font(const forms::Font& f) {
    const std::string key = f.name + "|" + std::to_string(f.size) + (f.bold ? "|bold" : "");
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    const int height = -static_cast<int>(std::lround(f.size * dpi_.y / 72.0));
    HFONT handle = CreateFontA(height, 0, 0, 0, f.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                               OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                               f.name.c_str());
    fonts_[key] = handle;
    return handle;
}

HBRUSH View::brush(forms::Color color) {
    auto it = brushes_.find(color);
    if (it != brushes_.end()) return it->second;
    HBRUSH handle = forms::isSystemColor(color) ? GetSysColorBrush(forms::systemColorIndex(color))
                                                : CreateSolidBrush(static_cast<COLORREF>(color));
    brushes_[color] = handle;
    return handle;
}

forms::Color View::formBackColor(const NativeForm& f) const {
    return f.model->def().backColor.value_or(forms::sys::ButtonFace);
}

forms::Color View::parentBackColor(const NativeControl& c) const {
    if (!c.model->def().container.empty()) {
        if (const forms::Control* frame = c.form->model->findControl(c.model->def().container))
            if (frame->def().backColor) return *frame->def().backColor;
    }
    return formBackColor(*c.form);
}

forms::Color View::backColor(const NativeControl& c) const {
    const forms::ControlDef& def = c.model->def();
    if (def.backColor) return *def.backColor;
    if (def.kind == Kind::TextBox || def.kind == Kind::FileListBox) return forms::sys::WindowBackground;
    return parentBackColor(c);
}

forms::Color View::foreColor(const NativeControl& c) const {
    const forms::ControlDef& def = c.model->def();
    if (def.foreColor) return *def.foreColor;
    if (def.kind == Kind::TextBox || def.kind == Kind::FileListBox) return forms::sys::WindowText;
    return forms::sys::ButtonText;
}

// ---- Look-ups ----

View::NativeControl* View::find(const forms::Control& control) const {
    auto it = byModel_.find(&control);
    return it == byModel_.end() ? nullptr : it->second;
}

View::NativeControl* View::find(HWND hwnd) const {
    auto it = byWindow_.find(hwnd);
    return it == byWindow_.end() ? nullptr : it->second;
}

View::NativeForm* View::findForm(HWND hwnd) const {
    for (const auto& [model, f] : forms_)
        if (f->hwnd == hwnd) return f.get();
    return nullptr;
}

HWND View::windowOf(const forms::Form& form) const {
    auto it = forms_.find(&form);
    return it == forms_.end() ? nullptr : it->second->hwnd;
}

HWND View::windowOf(const forms::Control& control) const {
    const NativeControl* c = find(control);
    return c ? c->hwnd : nullptr;
}

void View::programEnded() {
    ended_ = true;
    if (onProgramEnd) onProgramEnd();
}

}  // namespace win32
