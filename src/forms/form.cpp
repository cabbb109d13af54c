/*
 * Builds a window from its definition and holds the two properties that change at run time,
 * caption and visibility. The definition is copied, and one Control is made for each control
 * definition, in definition order. Setting the caption or the visibility to a new value tells
 * every observer of the current App. Lookups scan the controls in order and match both name and
 * array index.
 */
#include "form.h"

#include "app.h"
#include "runtime_error.h"

namespace forms {

Form::Form(const FormDef& def) : def_(def), caption_(def.caption) {
    for (const ControlDef& c : def_.controls) controls_.push_back(std::make_unique<Control>(*this, c));
}

Form::~Form() = default;

// The form keeps no App of its own; it always asks for the current one.
App& Form::app() const { return App::current(); }

void Form::setCaption(const std::string& caption) {
    // Setting the same caption again returns here, so observers hear only of real changes.
    if (caption == caption_) return;
    caption_ = caption;
    app().notify([&](Observer& o) { o.formChanged(*this, FormProp::Caption); });
}

void Form::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    app().notify([&](Observer& o) { o.formChanged(*this, FormProp::Visible); });
}

Control* Form::findControl(const std::string& name, int index) const {
    for (const auto& c : controls_)
        if (c->name() == name && c->index() == index) return c.get();
    return nullptr;
}

// A control outside any array must be asked for with index -1; a name that exists with another
// index still fails with error 340.
Control& Form::control(const std::string& name, int index) const {
    if (Control* c = findControl(name, index)) return *c;
    // A window definition and its class disagree: a programming error, reported like any other.
    throw RuntimeError(340, "Control array element '" + name + "(" + std::to_string(index) + ")' doesn't exist");
}

}  // namespace forms
