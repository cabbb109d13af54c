#include "form4.h"

#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form5.h"
#include "form6.h"
#include "forms/app.h"
#include "platform/services.h"
#include "resources/window_defs.h"

namespace wizard {

using forms::the;

Form4::Form4() : WorkPage(resources::Form4Def()) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Command3.Click = [this] { Command3_Click(); };
}

std::string Form4::poolSelection() {
    const forms::Control& list = the<Form6>().File1;
    return list.listIndex() == -1 ? std::string() : list.list(list.listIndex());
}

void Form4::op1_step() {
    WorkPage::op1_step();
    markCurrentStep(1);
    loadPreview(the<Form2>().Text1.text() + ".bmp");
}

void Form4::op2_step() {
    WorkPage::op2_step();
    markCurrentStep(2);
    loadPreview(poolSelection());
}

void Form4::op3_step() {
    WorkPage::op3_step();
    markCurrentStep(3);
    loadPreview(poolSelection());
}

// Row 4 ("Step 4", marker element 0) in modes 1 and 2, row 3 ("Step 3", element 1) in mode 3.
void Form4::markCurrentStep(int mode) {
    const bool rowThree = mode == 3;
    Shape1(0).setVisible(!rowThree);
    Shape1(1).setVisible(rowThree);
    control("Label8").setBorderStyle(rowThree ? 1 : 0);
    control("Label10").setBorderStyle(rowThree ? 0 : 1);
}

// Not guarded: a file that is missing or no picture fails the step routine. With no pool entry
// selected there is no chosen bitmap, and the box is emptied rather than left showing another one.
void Form4::loadPreview(const std::string& fileName) {
    if (fileName.empty()) {
        Image1.setPicture({});
        return;
    }
    platform::Services& os = platform::services();
    Image1.setPicture(os.LoadPicture(os.AppPath() + "\\BMPDir\\" + fileName));
}

void Form4::Command2_Click() {
    hide();
    const Form1& main = the<Form1>();
    if (main.Option1.value() != 0 || main.Option2.value() != 0) {
        the<Form3>().show();
    } else if (main.Option3.value() != 0) {
        the<Form6>().show();
    }
}

void Form4::Command3_Click() {
    if (!flagIsSet(Label3)) {
        app().MsgBox("Floppy not created yet!", forms::mb::OKOnly, "Bootcrest");
        return;
    }
    hide();
    Form5& reboot = the<Form5>();
    reboot.show();
    const Form1& main = the<Form1>();
    if (main.Option1.value() != 0) {
        reboot.op1_step();
    } else if (main.Option2.value() != 0) {
        reboot.op2_step();
    } else if (main.Option3.value() != 0) {
        reboot.op3_step();
    }
}

void Form4::Form_Unload(int&) { app().End(); }

}  // namespace wizard
