#pragma once
// A control of a window: its properties, the events it raises and the behaviour the program relies
// on (exclusive option groups, clicks fired by code, key filtering, file lists).
#include <functional>
#include <string>
#include <vector>

#include "definition.h"
#include "picture.h"

namespace forms {

class Form;

// What changed, for the observers that mirror the model (the view, test recorders).
enum class Prop {
    Caption,     // caption or text
    Visible,
    Enabled,
    Value,
    ListIndex,
    List,        // entries of a file list
    Picture,
    Geometry,
    BorderStyle,
    Interval,    // timer interval or enabled state
    Focus,       // the control was asked to take the focus
};

class Control {
public:
    Control(Form& form, const ControlDef& def);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const ControlDef& def() const { return def_; }
    Kind kind() const { return def_.kind; }
    const std::string& name() const { return def_.name; }
    int index() const { return def_.index; }
    std::string fullName() const;  // "Label4(0)" or "Check1"

    // Caption of labels, buttons, options, checks and frames; text of text boxes.
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& text);
    const std::string& text() const { return caption_; }
    void setText(const std::string& text) { setCaption(text); }

    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Check box: 0 clear, 1 ticked; fires Click when it changes.
    // Option button: 1 selected; selecting deselects the others of its container and fires Click.
    int value() const { return value_; }
    void setValue(int value);

    int borderStyle() const { return borderStyle_; }
    void setBorderStyle(int style);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    void move(int left, int top, int width, int height);

    const Picture& picture() const { return picture_; }
    void setPicture(const Picture& picture);

    // Asks for the focus; raises error 5 when the control or its window cannot take it.
    void setFocus();

    // File lists.
    const std::string& path() const { return path_; }
    void setPath(const std::string& directory);
    // When its window loads, a file list lists the process's current directory (nothing when
    // that cannot be read) until its path is set.
    void startInCurrentDirectory();
    int listCount() const { return static_cast<int>(entries_.size()); }
    const std::string& list(int index) const;
    int listIndex() const { return listIndex_; }
    void setListIndex(int index);  // fires Click, also for -1

    // Timers.
    int interval() const { return interval_; }
    void setInterval(int milliseconds);

    // Events; the window that owns the control binds them.
    std::function<void()> Click;
    std::function<void()> Change;
    std::function<void(int& keyAscii)> KeyPress;
    std::function<void()> Timer;

    void fireClick();

private:
    void changed(Prop what);

    Form& form_;
    ControlDef def_;
    std::string caption_;
    bool visible_;
    bool enabled_;
    int value_;
    int borderStyle_;
    int left_, top_, width_, height_;
    Picture picture_;
    std::string path_;
    std::vector<std::string> entries_;
    int listIndex_ = -1;
    int interval_;
};

// The elements of a control array, reached as Label4(0).
class ControlArray {
public:
    ControlArray(Form& form, std::string name) : form_(form), name_(std::move(name)) {}
    Control& operator()(int index) const;

private:
    Form& form_;
    std::string name_;
};

}  // namespace forms
