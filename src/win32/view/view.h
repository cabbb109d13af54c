#pragma once
// The view: one native top-level window per loaded model window and one standard native control
// per model control, made from the stored properties and from then on mirroring every change.
// Native input becomes model events through the App's user* entry points. The view knows every
// control kind but no window of the program.
#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/app.h"
#include "twips.h"
#include "win32/services/native_picture.h"

namespace win32 {

class View final : public forms::Observer {
public:
    View(forms::App& app, HINSTANCE instance);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // The message loop; returns once the program has ended (or on WM_QUIT, with its code).
    int run();
    // Handles the messages already queued, the way run() does, then returns.
    void pumpPending();

    // What ending the program does: by default the process ends at once, so that nothing else
    // runs after the handler that ended it. Tests put an observer in its place.
    std::function<void()> onProgramEnd = [] { ExitProcess(0); };

    // The native window of a loaded window or of one of its controls; nullptr when there is none.
    HWND windowOf(const forms::Form& form) const;
    HWND windowOf(const forms::Control& control) const;

    const Dpi& dpi() const { return dpi_; }

    // forms::Observer
    void formLoaded(forms::Form& form) override;
    void formUnloaded(forms::Form& form) override;
    void formChanged(forms::Form& form, forms::FormProp what) override;
    void controlChanged(forms::Control& control, forms::Prop what) override;
    void programEnded() override;

private:
    struct NativeForm;
    struct NativeControl {
        View* view = nullptr;
        NativeForm* form = nullptr;
        forms::Control* model = nullptr;
        HWND hwnd = nullptr;  // none for timers
        int id = 0;           // child window id; the timer id for timers
        WNDPROC original = nullptr;  // the control class's own procedure, which controlProc stands before
        std::shared_ptr<const NativePicture> picture;
        bool takingFocus = false;  // inside WM_SETFOCUS of an option button

        LRESULT callOriginal(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) const {
            return CallWindowProcA(original, hwnd, message, wParam, lParam);
        }
    };
    struct NativeForm {
        View* view = nullptr;
        forms::Form* model = nullptr;  // nullptr once unloaded
        HWND hwnd = nullptr;
        std::vector<std::unique_ptr<NativeControl>> controls;
        bool shownBefore = false;
        HWND lastFocus = nullptr;  // the control to give the focus back to on activation
    };

    // Creation (view.cpp).
    NativeControl& createControl(NativeForm& form, forms::Control& control);
    void initControl(NativeControl& control);
    void show(NativeForm& form, bool visible);
    HWND ownerWindow();  // made when first needed
    void destroy(NativeForm& form);
    RECT controlRect(const forms::Control& control) const;
    SIZE textExtent(const forms::Control& label) const;
    HWND firstInTabOrder(const NativeForm& form) const;
    void fillList(NativeControl& control);
    void updateTimer(NativeControl& control);
    void setBorder(NativeControl& control);
    HFONT font(const forms::Font& font);
    HBRUSH brush(forms::Color color);
    forms::Color formBackColor(const NativeForm& form) const;
    forms::Color parentBackColor(const NativeControl& control) const;
    forms::Color backColor(const NativeControl& control) const;
    forms::Color foreColor(const NativeControl& control) const;
    NativeControl* find(const forms::Control& control) const;
    NativeControl* find(HWND hwnd) const;
    NativeForm* findForm(HWND hwnd) const;

    // Input (view_input.cpp).
    static LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK controlProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onFormMessage(NativeForm& form, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onControlMessage(NativeControl& control, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void onCommand(NativeControl& control, int code);
    LRESULT onCtlColor(NativeControl& control, HDC dc);
    void onDrawItem(NativeControl& control, const DRAWITEMSTRUCT& item);
    bool preTranslate(MSG& msg);
    void processMessage(MSG& msg);
    forms::Control* buttonForKey(const NativeForm& form, WPARAM key) const;

    forms::App& app_;
    HINSTANCE instance_;
    Dpi dpi_;
    HWND owner_ = nullptr;  // hidden: owns the windows with a title bar that stay out of the task bar
    std::map<const forms::Form*, std::unique_ptr<NativeForm>> forms_;
    std::map<const forms::Control*, NativeControl*> byModel_;
    std::map<HWND, NativeControl*> byWindow_;
    std::vector<std::unique_ptr<NativeForm>> retired_;  // unloaded; kept until no handler runs
    std::map<std::string, HFONT> fonts_;
    std::map<forms::Color, HBRUSH> brushes_;
    mutable HDC measuring_ = nullptr;  // made at the first measuring of a label's text
    bool settingText_ = false;  // a text box's text is being set from the model
    bool ended_ = false;
};

}  // namespace win32
