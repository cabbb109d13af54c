/*
 * Holds each control's live state, starting from its definition, and reports each change to the
 * application's observers through changed(), usually only when the value actually differs. Setters
 * also raise the events the program relies on from code. A check box that changes fires Click, a
 * newly selected option clears the other options of its container and fires Click, a text box's
 * new text fires Change, and setting a list index fires Click. File lists read their entries
 * through the environment and keep the selection as an index into them.
 */
#include "control.h"

#include <algorithm>
#include <cctype>

#include "app.h"
#include "form.h"
#include "runtime_error.h"

namespace forms {

namespace {
// Case-insensitive byte-by-byte comparison, used for directory and file names.
bool sameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

Picture storedPicture(const ControlDef& def) {
    if (def.picture.empty()) return {};
    // A defined picture becomes a reference to "res:" plus its name with zero size; no name gives
    // an empty picture.
    return Picture{"res:" + def.picture, 0, 0, nullptr};
}
}  // namespace

Control::Control(Form& form, const ControlDef& def)
    : form_(form),
      def_(def),
      caption_(def.caption),
      visible_(def.visible),
      enabled_(def.enabled),
      value_(def.value),
      borderStyle_(def.borderStyle),
      left_(def.left),
      top_(def.top),
      width_(def.width),
      height_(def.height),
      picture_(storedPicture(def)),
      interval_(def.interval) {}

std::string Control::fullName() const {
    // A negative index marks a control outside any array.
    if (def_.index < 0) return def_.name;
    return def_.name + "(" + std::to_string(def_.index) + ")";
}

void Control::changed(Prop what) {
    form_.app().notify([&](Observer& o) { o.controlChanged(*this, what); });
}

void Control::setCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    changed(Prop::Caption);
    // Change fires only for text boxes, after the observers are told, and never when the text was
    // already equal.
    if (kind() == Kind::TextBox && Change) Change();
}

void Control::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    changed(Prop::Visible);
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    changed(Prop::Enabled);
}

void Control::setValue(int value) {
    if (kind() == Kind::CheckBox) {
        // 2 (grayed) is accepted; anything outside 0 to 2 raises an error before anything changes.
        if (value < 0 || value > 2) throw err::InvalidPropertyValue();
        if (value == value_) return;
        value_ = value;
        changed(Prop::Value);
        fireClick();
        return;
    }
    if (kind() == Kind::OptionButton) {
        // Any nonzero value selects: setValue(5) stores 1. Deselecting fires no Click.
        const int selected = value != 0 ? 1 : 0;
        if (selected == value_) return;
        value_ = selected;
        if (selected) {
            for (auto& other : form_.controls()) {
                if (other.get() != this && other->kind() == Kind::OptionButton &&
                    other->def().container == def_.container && other->value_ != 0) {
                    // Set directly instead of through setValue, so the cleared options fire no
                    // Click of their own.
                    other->value_ = 0;
                    other->changed(Prop::Value);
                }
            }
        }
        changed(Prop::Value);
        if (selected) fireClick();
        return;
    }
    // Other kinds store the value as given and raise no event.
    value_ = value;
    changed(Prop::Value);
}

void Control::setBorderStyle(int style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    changed(Prop::BorderStyle);
}

void Control::move(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(Prop::Geometry);
}

void Control::setPicture(const Picture& picture) {
    picture_ = picture;
    changed(Prop::Picture);
    if (kind() == Kind::PictureBox && def_.autoSize && !picture.empty()) {
        // Sized to the picture at the nominal 15 twips a pixel.
        move(left_, top_, picture.width * 15, picture.height * 15);
    }
}

void Control::setFocus() {
    if (!visible_ || !enabled_ || !form_.visible()) throw err::InvalidProcedureCall();
    changed(Prop::Focus);
}

void Control::setPath(const std::string& directory) {
    // Listed first, so if ListFiles raises an error the path, entries and selection stay as they
    // were.
    std::vector<std::string> entries = form_.app().environment().ListFiles(directory);
    // Set again to the directory it shows, the list re-reads it and keeps the selected entry
    // while that file is still there; another directory starts with no selection.
    std::string selected;
    // The selected name is taken from the old entries before they are replaced, while the old
    // index is still valid for them.
    if (listIndex_ >= 0 && sameText(directory, path_)) selected = entries_[static_cast<size_t>(listIndex_)];
    path_ = directory;
    entries_ = std::move(entries);
    listIndex_ = -1;
    for (size_t i = 0; i < entries_.size() && !selected.empty(); ++i)
        if (sameText(entries_[i], selected)) listIndex_ = static_cast<int>(i);
    changed(Prop::List);
}

void Control::startInCurrentDirectory() {
    Environment& environment = form_.app().environment();
    path_ = environment.CurDir();
    try {
        // Runs while the window loads, before observers hear of it, so no change is reported.
        entries_ = environment.ListFiles(path_);
    } catch (const RuntimeError&) {
        entries_.clear();
    }
}

const std::string& Control::list(int index) const {
    if (index < 0 || index >= listCount()) throw err::InvalidPropertyValue();
    return entries_[static_cast<size_t>(index)];
}

void Control::setListIndex(int index) {
    // -1 clears the selection; Click fires even when the index is unchanged, while observers hear
    // only of a real move.
    if (index < -1 || index >= listCount()) throw err::InvalidPropertyValue();
    const bool moved = index != listIndex_;
    listIndex_ = index;
    if (moved) changed(Prop::ListIndex);
    fireClick();
}

void Control::setInterval(int milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    changed(Prop::Interval);
}

void Control::fireClick() {
    if (Click) Click();
}

// The lookup, and its handling of a missing element, belong to the window.
Control& ControlArray::operator()(int index) const { return form_.control(name_, index); }

}  // namespace forms
