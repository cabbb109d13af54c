/*
 * Logs what the scripted environment is asked to do and what the model tells the view. Message
 * boxes are recorded, then answered from the front of the answer queue. Listing a directory looks
 * it up in the scripted map. Form and control changes become readable log lines.
 */
#include "recorder.h"

#include "forms/runtime_error.h"

namespace testing_support {

// The box is logged before an answer is taken, so every prompt is recorded even when the queue is
// empty; each queued answer is used once.
int ScriptedEnvironment::MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    boxes.push_back({prompt, buttons, title});
    if (answers.empty()) return forms::mb::OK;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

// The lookup matches the exact key string, so a path spelled or cased differently throws.
std::vector<std::string> ScriptedEnvironment::ListFiles(const std::string& directory) {
    auto it = directories.find(directory);
    if (it == directories.end()) throw forms::err::PathNotFound();
    return it->second;
}

// Only Visible gets a shown/hidden entry; any other form property logs the current caption, e.g.
// "Form1 caption=Setup".
void Recorder::formChanged(forms::Form& f, forms::FormProp p) {
    if (p == forms::FormProp::Visible) log.push_back(f.name() + (f.visible() ? " shown" : " hidden"));
    else log.push_back(f.name() + " caption=" + f.caption());
}

// Each entry starts with the form and control name, e.g. "Form8.Check1 value=1".
void Recorder::controlChanged(forms::Control& c, forms::Prop p) {
    const std::string who = c.form().name() + "." + c.fullName();
    switch (p) {
        case forms::Prop::Caption: log.push_back(who + "=" + c.caption()); break;
        case forms::Prop::Visible: log.push_back(who + (c.visible() ? " visible" : " invisible")); break;
        case forms::Prop::Enabled: log.push_back(who + (c.enabled() ? " enabled" : " disabled")); break;
        case forms::Prop::Value: log.push_back(who + " value=" + std::to_string(c.value())); break;
        case forms::Prop::ListIndex: log.push_back(who + " index=" + std::to_string(c.listIndex())); break;
        case forms::Prop::List: log.push_back(who + " path=" + c.path()); break;
        case forms::Prop::Focus: log.push_back(who + " focus"); break;
        // Any property without its own case logs only "changed", not its value.
        default: log.push_back(who + " changed"); break;
    }
}

}  // namespace testing_support
