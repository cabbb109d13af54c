/*
 * Lets the user pick a bitmap from the logo pool in the install directory and preview it before
 * going on. Clicking a pool entry sets the page's stage flag and loads the preview. "Next >"
 * refuses until that flag reads "PASS", then hands over to the page and step routine that match
 * the main page's mode 2 or mode 3. "< Previous" and "Main" both return to the main page.
 */
#include "form6.h"

#include "form1.h"
#include "form3.h"
#include "form4.h"
#include "forms/app.h"
#include "platform/services.h"
#include "resources/window_defs.h"

namespace wizard {

using forms::OnErrorResumeNext;
using forms::the;

namespace {

constexpr const char* kTitle = "Bootcrest";
constexpr const char* kNotSelected = "BMP file not selected yet!";
constexpr const char* kInvalidBitmap = "Invalid .bmp file. Choose others in the list.";

// poolDir sits between the install path, which has no trailing backslash, and the entry, so it
// carries a backslash at both ends.
forms::Picture loadPoolPicture(const std::string& poolDir, const std::string& entry) {
    auto& os = platform::services();
    return os.LoadPicture(os.AppPath() + poolDir + entry);
}

}  // namespace

Form6::Form6() : WorkPage(resources::Form6Def()) {
    File1.Click = [this] { File1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command4.Click = [this] { Command4_Click(); };
}

// No error trap of its own: a preview that fails goes to the caller.
void Form6::op2_step() {
    writeStepPanel(*this, 2);
    if (File1.listIndex() != -1) Image1(0).setPicture(loadPoolPicture("\\BMPDir\\", File1.list(File1.listIndex())));
}

void Form6::File1_Click() {
    if (File1.listIndex() == -1) return;
    // The flag is set before the preview is tried, so it stays set when the bitmap fails to load.
    Label2.setCaption(kFlagSet);
    const auto failed = OnErrorResumeNext(
        [&] { Image1(0).setPicture(loadPoolPicture("\\BmpDir\\", File1.list(File1.listIndex()))); });
    if (failed) app().MsgBox(kInvalidBitmap, forms::mb::OKOnly, kTitle);
}

void Form6::Command3_Click() {
    if (!flagIsSet(Label2)) {
        app().MsgBox(kNotSelected, forms::mb::OKOnly, kTitle);
        return;
    }
    // With neither mode 2 nor mode 3 chosen on the main page, the click does nothing.
    Form1& main = the<Form1>();
    if (main.Option2.value() != 0) {
        hide();
        the<Form3>().show();
        the<Form3>().op2_step();
    } else if (main.Option3.value() != 0) {
        hide();
        the<Form4>().show();
        the<Form4>().op3_step();
    }
}

void Form6::Command2_Click() {
    hide();
    the<Form1>().show();
}

void Form6::Command4_Click() {
    hide();
    the<Form1>().show();
}

}  // namespace wizard
