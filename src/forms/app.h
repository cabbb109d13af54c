#pragma once
// The program as the window runtime runs it: the default instances of its windows, the one
// dispatcher through which every event runs, and the end of the program.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "environment.h"
#include "form.h"
#include "runtime_error.h"

namespace forms {

// Mirrors the model: the view, and recorders in tests.
class Observer {
public:
    virtual ~Observer() = default;
    virtual void formLoaded(Form&) {}
    virtual void formUnloaded(Form&) {}
    virtual void formChanged(Form&, FormProp) {}
    virtual void controlChanged(Control&, Prop) {}
    virtual void programEnded() {}
};

class App {
public:
    App(Environment& environment, std::string title);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App& current();

    const std::string& title() const { return title_; }
    Environment& environment() const { return env_; }

    // The default instance of a window class, created and loaded on first reference.
    template <class F>
    F& the() {
        auto it = forms_.find(typeid(F));
        if (it != forms_.end()) return static_cast<F&>(*it->second);
        auto form = std::make_unique<F>();
        F& ref = *form;
        load(typeid(F), std::move(form));
        return ref;
    }
    template <class F>
    bool isLoaded() const { return forms_.count(typeid(F)) != 0; }
    std::vector<Form*> loadedForms() const;

    // Unloading: runs the unload handler; unless it cancels, drops the instance, so that the next
    // reference loads the window afresh, and then runs the terminate handler of the instance
    // released. Ending the program runs neither.
    void unload(Form& form);

    // Ends the program at once: no unload handler runs.
    [[noreturn]] void End();
    bool ended() const { return ended_; }

    // A message box titled with the application title unless a title is given.
    int MsgBox(const std::string& prompt, int buttons = mb::OKOnly,
               const std::optional<std::string>& title = std::nullopt);

    // Every event runs through here. A run-time error that leaves the handler is shown with its
    // number and text, then the program ends. After the event, the program ends when no window is
    // left loaded.
    void dispatch(const std::function<void()>& handler);

    // Events from the user, as the view reports them.
    void userClick(Control& control);
    void userSelect(Control& list, int index);
    void userEdit(Control& textBox, const std::string& text);
    // A typed character: the window sees it first when it previews keys, then the control (if any).
    // Returns the character to enter, 0 when a handler dropped it.
    int userKeyPress(Form& form, Control* control, int keyAscii);
    void userClose(Form& form);
    void timerTick(Control& timer);

    void addObserver(Observer* observer);
    void removeObserver(Observer* observer);
    void notify(const std::function<void(Observer&)>& call) const;

private:
    void load(std::type_index type, std::unique_ptr<Form> form);

    Environment& env_;
    std::string title_;
    std::map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;  // dropped once the event is over
    std::vector<Observer*> observers_;
    bool ended_ = false;
    int depth_ = 0;
};

// The default instance of a window class: the<Form2>().Label3.setCaption("NO").
template <class F>
F& the() { return App::current().the<F>(); }

// An error trap around one step: a run-time error inside it is passed over and returned.
std::optional<RuntimeError> OnErrorResumeNext(const std::function<void()>& step);

}  // namespace forms
