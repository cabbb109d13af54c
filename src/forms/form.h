#pragma once
// A window of the program: its stored properties, its controls and its event handlers.
// Each window class has one default instance, kept by the App (app.h).
#include <memory>
#include <string>
#include <vector>

#include "control.h"
#include "definition.h"

namespace forms {

class App;

enum class FormProp { Caption, Visible };

class Form {
public:
    explicit Form(const FormDef& def);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const FormDef& def() const { return def_; }
    const std::string& name() const { return def_.name; }

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    // Showing is setting visible; hiding keeps the window loaded with all its state.
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
    Control& control(const std::string& name, int index = -1) const;
    Control* findControl(const std::string& name, int index = -1) const;

    // Event handlers.
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) { (void)cancel; }
    virtual void Form_Terminate() {}
    virtual void Form_KeyPress(int& keyAscii) { (void)keyAscii; }

    App& app() const;

protected:
    // For the window classes' members: Control& Check1 = ctl("Check1");
    Control& ctl(const char* name) { return control(name); }
    ControlArray array(const char* name) { return ControlArray(*this, name); }

private:
    FormDef def_;
    std::string caption_;
    bool visible_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
};

}  // namespace forms
