#pragma once
// Test doubles for the window runtime: an environment whose message boxes are answered from a
// script and logged, and an observer that logs what the model tells the view.
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "forms/app.h"

namespace testing_support {

struct ShownBox {
    std::string prompt;
    int buttons;
    std::string title;
};

class ScriptedEnvironment : public forms::Environment {
public:
    int MsgBox(const std::string& prompt, int buttons, const std::string& title) override;
    std::vector<std::string> ListFiles(const std::string& directory) override;
    std::string CurDir() override { return currentDirectory; }

    std::vector<ShownBox> boxes;
    std::deque<int> answers;  // answers to the next boxes; OK when empty
    std::map<std::string, std::vector<std::string>> directories;
    std::string currentDirectory = "C:\\WINDOWS";
};

class Recorder : public forms::Observer {
public:
    explicit Recorder(forms::App& app) : app_(app) { app_.addObserver(this); }
    ~Recorder() override { app_.removeObserver(this); }

    void formLoaded(forms::Form& f) override { log.push_back("load " + f.name()); }
    void formUnloaded(forms::Form& f) override { log.push_back("unload " + f.name()); }
    void formChanged(forms::Form& f, forms::FormProp p) override;
    void controlChanged(forms::Control& c, forms::Prop p) override;
    void programEnded() override { log.push_back("end"); }

    std::vector<std::string> log;

private:
    forms::App& app_;
};

}  // namespace testing_support
