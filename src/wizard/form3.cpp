/*
 * Runs the edit page. Entering it for mode 1 or 2 writes the step panel and shows the chosen
 * bitmap's name and preview. Its OK starts the paint program on the bitmap chosen at the moment of
 * the click, and a started task sets the stage flag that Next requires. Next then shows the
 * staging page and runs that page's step routine for the current mode. Previous and Main go back,
 * and closing the page ends the program.
 */
#include "form3.h"

#include "forms/app.h"
#include "form1.h"
#include "form2.h"
#include "form4.h"
#include "form6.h"
#include "platform/services.h"
#include "resources/window_defs.h"

namespace wizard {

using forms::the;

namespace {

constexpr const char* kPaintProgram = "c:\\program files\\accessories\\mspaint.exe";

// The chosen bitmap in the logo pool; an empty name names the pool directory itself.
std::string poolPath(const std::string& fileName) {
    return platform::services().AppPath() + "\\bmpdir\\" + fileName;
}

// The name box holds at most eight letters and digits, so "logo" gives "logo.bmp".
std::string newBitmapFileName() { return the<Form2>().Text1.text() + ".bmp"; }

// The pool selection's entry; with no selection there is no name.
std::string poolSelection() {
    const forms::Control& list = the<Form6>().File1;
    // Form1's mode options set the index to -1, so after a mode change this stays empty until an
    // entry is picked.
    return list.listIndex() == -1 ? std::string() : list.list(list.listIndex());
}

}  // namespace

Form3::Form3() : WorkPage(resources::Form3Def()) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
    Command4.Click = [this] { Command4_Click(); };
    Command5.Click = [this] { Command5_Click(); };
}

void Form3::op1_step() { enter(1, newBitmapFileName()); }

void Form3::op2_step() { enter(2, poolSelection()); }

// This page's mode-3 row 3 ends in a period, unlike the other pages'.
void Form3::op3_step() { writeStepPanel(*this, 3, "Create MS-DOS autoexec.bat."); }

void Form3::enter(int mode, const std::string& fileName) {
    writeStepPanel(*this, mode);
    Label3.setCaption(fileName);
    loadPreview(fileName);
}

void Form3::loadPreview(const std::string& fileName) {
    Image1.setPicture(platform::services().LoadPicture(poolPath(fileName)));
}

std::string Form3::clickTimeFileName() const {
    const Form1& main = the<Form1>();
    if (main.Option1.value() != 0) return newBitmapFileName();
    if (main.Option2.value() != 0) return poolSelection();
    return {};
}

void Form3::Command1_Click() {
    // Both paths are quoted because the paint program's path has spaces and the install directory
    // may, giving for example "c:\program files\accessories\mspaint.exe" "<install
    // dir>\bmpdir\logo.bmp".
    const std::string commandLine =
        std::string("\"") + kPaintProgram + "\" \"" + poolPath(clickTimeFileName()) + "\"";
    const double taskId = platform::services().Shell(commandLine, platform::window_style::NormalFocus);
    // A zero task id leaves the flag as it was, so Next is refused unless an earlier start set it.
    if (taskId != 0) Label14.setCaption(kFlagSet);
}

// Loads the file from disk again, so the box shows what the paint program has saved.
void Form3::Command5_Click() { loadPreview(clickTimeFileName()); }

void Form3::Command3_Click() {
    if (!flagIsSet(Label14)) {
        app().MsgBox("Edit not succeed!", forms::mb::OKOnly, "Bootcrest");
        return;
    }
    hide();
    Form4& staging = the<Form4>();
    staging.show();
    const Form1& main = the<Form1>();
    if (main.Option1.value() != 0) staging.op1_step();
    else if (main.Option2.value() != 0) staging.op2_step();
    else if (main.Option3.value() != 0) staging.op3_step();
}

void Form3::Command2_Click() {
    hide();
    const Form1& main = the<Form1>();
    if (main.Option1.value() != 0) {
        the<Form2>().show();
    } else if (main.Option2.value() != 0) {
        Form6& pool = the<Form6>();
        pool.show();
        pool.op2_step();
    }
}

void Form3::Command4_Click() {
    hide();
    the<Form1>().show();
}

void Form3::Form_Unload(int&) { app().End(); }

}  // namespace wizard
