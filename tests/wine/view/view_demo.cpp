// Shows the window with every control kind and runs until it is closed. OK writes "Clicked" into
// Label5, so that a test in another process can see a click reach the model.
#include <windows.h>

#include "every_control_form.h"
#include "forms/app.h"
#include "view.h"

namespace {

class DemoEnvironment : public forms::Environment {
public:
    int MsgBox(const std::string& prompt, int, const std::string& title) override {
        MessageBoxA(nullptr, prompt.c_str(), title.c_str(), MB_OK);
        return forms::mb::OK;
    }
    std::vector<std::string> ListFiles(const std::string&) override {
        return {"arrow.bmp", "logo1.bmp", "logo2.bmp", "readme.txt"};
    }
    std::string CurDir() override { return "C:\\"; }
};

class DemoForm : public view_test::EveryControlForm {
public:
    DemoForm() {
        Command1.Click = [this] { Label5.setCaption("Clicked"); };
    }
};

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    DemoEnvironment environment;
    forms::App app(environment, "Bootcrest");
    win32::View view(app, instance);
    DemoForm& form = forms::the<DemoForm>();
    form.File1.setPath("BmpDir");
    form.File1.setListIndex(1);
    form.show();
    return view.run();
}
