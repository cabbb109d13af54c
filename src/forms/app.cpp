/*
 * Keeps the loaded windows, one per window class, and runs every user event through dispatch.
 * Dispatch turns a run-time error that escapes a handler into a message box and the end of the
 * program, and ends the program when an outermost event leaves no window loaded. An unloaded
 * window is parked in unloaded_ until the outermost dispatch returns, so a handler of that window
 * that is still running keeps a live object. Observers hear of loads, unloads and the end through
 * a copy of their list.
 */
#include "app.h"

#include <algorithm>

namespace forms {

namespace {
// The most recently constructed App; current() dereferences it, so it needs a live App.
App* g_current = nullptr;
}

App::App(Environment& environment, std::string title) : env_(environment), title_(std::move(title)) {
    g_current = this;
}

App::~App() {
    // Drop the windows while App::current() still answers for them.
    forms_.clear();
    unloaded_.clear();
    // A later App may have replaced the pointer; only this App's own entry is cleared.
    if (g_current == this) g_current = nullptr;
}

App& App::current() { return *g_current; }

void App::load(std::type_index type, std::unique_ptr<Form> form) {
    Form& ref = *form;
    // The window is stored before its Form_Load runs, so a reference to the same class from inside
    // Form_Load finds this instance instead of loading a second one.
    forms_.emplace(type, std::move(form));
    for (const auto& control : ref.controls())
        if (control->kind() == Kind::FileListBox) control->startInCurrentDirectory();
    notify([&](Observer& o) { o.formLoaded(ref); });
    ref.Form_Load();
}

std::vector<Form*> App::loadedForms() const {
    std::vector<Form*> result;
    for (const auto& [type, form] : forms_) result.push_back(form.get());
    return result;
}

void App::unload(Form& form) {
    auto it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& entry) { return entry.second.get() == &form; });
    if (it == forms_.end()) return;
    int cancel = 0;
    form.Form_Unload(cancel);
    if (cancel != 0) return;
    // Form_Unload may itself have unloaded or reloaded windows, so the entry is looked up again
    // before it is erased.
    it = std::find_if(forms_.begin(), forms_.end(), [&](const auto& entry) { return entry.second.get() == &form; });
    if (it == forms_.end()) return;
    std::unique_ptr<Form> dropped = std::move(it->second);
    forms_.erase(it);
    dropped->setVisible(false);
    notify([&](Observer& o) { o.formUnloaded(*dropped); });
    Form& released = *dropped;
    // Parked rather than destroyed: a handler of this very window may still be on the stack.
    unloaded_.push_back(std::move(dropped));
    // The instance is released: no reference reaches it any more, the next one loads afresh.
    released.Form_Terminate();
}

void App::End() {
    ended_ = true;
    notify([](Observer& o) { o.programEnded(); });
    // The exception is caught by the dispatch running the current handler.
    throw ProgramEnd{};
}

int App::MsgBox(const std::string& prompt, int buttons, const std::optional<std::string>& title) {
    return env_.MsgBox(prompt, buttons, title.value_or(title_));
}

void App::dispatch(const std::function<void()>& handler) {
    if (ended_) return;
    ++depth_;
    try {
        try {
            handler();
        } catch (const RuntimeError& e) {
            MsgBox("Run-time error '" + std::to_string(e.number) + "':\n\n" + e.description);
            End();
        }
        // Only the outermost event (depth 1) ends the program on an empty window set, not a nested
        // one.
        if (depth_ == 1 && forms_.empty()) End();
    } catch (const ProgramEnd&) {
        // The program has ended; nothing more runs.
    }
    --depth_;
    // Windows unloaded during the event are destroyed only once the outermost event has finished.
    if (depth_ == 0) unloaded_.clear();
}

void App::userClick(Control& control) {
    dispatch([&] {
        switch (control.kind()) {
            case Kind::OptionButton: control.setValue(1); break;
            // A grayed check box (2) becomes 1, a ticked one becomes 0.
            case Kind::CheckBox: control.setValue(control.value() == 1 ? 0 : 1); break;
            default: control.fireClick(); break;
        }
    });
}

void App::userSelect(Control& list, int index) {
    dispatch([&] { list.setListIndex(index); });
}

void App::userEdit(Control& textBox, const std::string& text) {
    dispatch([&] { textBox.setText(text); });
}

int App::userKeyPress(Form& form, Control* control, int keyAscii) {
    dispatch([&] {
        if (form.def().keyPreview || control == nullptr) form.Form_KeyPress(keyAscii);
        // A window handler that sets keyAscii to 0 keeps the character from the control's handler.
        if (keyAscii != 0 && control != nullptr && control->KeyPress) control->KeyPress(keyAscii);
    });
    // 0 when the program ended during the key press.
    return ended_ ? 0 : keyAscii;
}

void App::userClose(Form& form) {
    dispatch([&] { unload(form); });
}

void App::timerTick(Control& timer) {
    dispatch([&] {
        // A tick is ignored when the timer has been disabled or its interval set to 0 since it was
        // scheduled.
        if (timer.enabled() && timer.interval() > 0 && timer.Timer) timer.Timer();
    });
}

void App::addObserver(Observer* observer) { observers_.push_back(observer); }

void App::removeObserver(Observer* observer) {
    observers_.erase(std::remove(observers_.begin(), observers_.end(), observer), observers_.end());
}

void App::notify(const std::function<void(Observer&)>& call) const {
    // Iterating a copy lets an observer add or remove observers while it is called.
    for (Observer* o : std::vector<Observer*>(observers_)) call(*o);
}

std::optional<RuntimeError> OnErrorResumeNext(const std::function<void()>& step) {
    try {
        step();
    } catch (const RuntimeError& e) {
        // Only RuntimeError is trapped; ProgramEnd and other exceptions still leave the step.
        return e;
    }
    return std::nullopt;
}

}  // namespace forms
