#include "form2.h"

#include <cstdint>
#include <string>

#include "form1.h"
#include "form3.h"
#include "forms/app.h"
#include "platform/services.h"
#include "resources/window_defs.h"

namespace wizard {

using forms::the;

namespace {

bool inRange(std::int16_t code, char first, char last) { return code >= first && code <= last; }

bool isNameCharacter(char c) { return inRange(c, '0', '9') || inRange(c, 'a', 'z') || inRange(c, 'A', 'Z'); }

// The letters and digits of a text, at most eight of them.
std::string nameCharacters(const std::string& text) {
    std::string name;
    for (char c : text)
        if (isNameCharacter(c) && name.size() < 8) name += c;
    return name;
}

}  // namespace

Form2::Form2() : WorkPage(resources::Form2Def()) {
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Text1.Change = [this] { Text1_Change(); };
    Command4.Click = [this] { Command4_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command1.Click = [this] { Command1_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

void Form2::op1_step() {
    writeStepPanel(*this, 1);
    if (Text1.enabled()) Text1.setFocus();
}

// Lets through backspace and ASCII letters and digits, and no more than eight characters; every
// character dropped sounds the beep, a second time when it is also one too many.
void Form2::Text1_KeyPress(int& keyAscii) {
    const auto code = static_cast<std::int16_t>(keyAscii);
    if (code == 8) return;
    if (!inRange(code, '0', '9') && !inRange(code, 'a', 'z') && !inRange(code, 'A', 'Z')) {
        keyAscii = 0;
        platform::services().Beep();
    }
    if (Text1.text().size() > 7) {
        keyAscii = 0;
        platform::services().Beep();
    }
}

// Text that enters the name box without a key press (pasted, set by another program) keeps only
// its letters and digits, at most eight: the name becomes a path and a command-line argument.
void Form2::Text1_Change() {
    const std::string name = nameCharacters(Text1.text());
    if (name != Text1.text()) Text1.setText(name);
}

void Form2::Command4_Click() {
    platform::Services& os = platform::services();
    const std::string templateBitmap = os.AppPath() + "\\utility\\template.bmp";
    const std::string pool = os.AppPath() + "\\bmpdir";

    const std::string name = Text1.text();  // used as typed: no trimming, no change of case
    if (name.empty() || name == " ") {
        app().MsgBox("Please enter a file name.");
        Text1.setFocus();
        return;
    }

    // Never over a file that is already in the logo pool.
    if (os.CopyFileA(templateBitmap, pool + "\\" + name + ".bmp", 1) != 0) {
        Label2.setCaption(name + ".bmp" + " " + "is created!");
        Label3.setCaption(kFlagSet);
        Command4.setEnabled(false);
        Text1.setEnabled(false);
    } else {
        app().MsgBox("File created fail!\n\rTry other file name!");
        Text1.setText("");
        Text1.setFocus();
    }
}

void Form2::Command2_Click() {
    if (flagIsSet(Label3)) {
        hide();
        the<Form3>().show();
        the<Form3>().op1_step();
    } else {
        app().MsgBox("File not created yet!");
        if (Text1.enabled()) Text1.setFocus();
    }
}

void Form2::Command1_Click() {
    hide();
    the<Form1>().show();
}

void Form2::Command3_Click() {
    hide();
    the<Form1>().show();
}

void Form2::Form_Unload(int&) { app().End(); }

}  // namespace wizard
