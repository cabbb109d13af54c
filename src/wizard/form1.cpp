/*
 * Runs the main page: it binds the buttons and mode options, shows Form8 in its place on load and
 * ends the program when closed. Picking a mode writes that mode's step panel, clears the stage
 * flags on Form2 to Form6 so that every Next check refuses again, and resets the mode's starting
 * point.
 */
#include "form1.h"

#include "forms/app.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "form5.h"
#include "form6.h"
#include "form8.h"
#include "resources/window_defs.h"
#include "step_panel.h"

namespace wizard {

using forms::the;

Form1::Form1() : forms::Form(resources::Form1Def()) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
    Option1.Click = [this] { Option1_Click(); };
    Option2.Click = [this] { Option2_Click(); };
    Option3.Click = [this] { Option3_Click(); };
}

void Form1::Form_Load() {
    the<Form8>().show();
    hide();
}

void Form1::Form_Unload(int&) { app().End(); }

void Form1::Command2_Click() { hide(); }

void Form1::clearStageFlags() {
    the<Form2>().Label3.setCaption(kFlagCleared);
    the<Form3>().Label14.setCaption(kFlagCleared);
    the<Form4>().Label3.setCaption(kFlagCleared);
    the<Form5>().Label3.setCaption(kFlagCleared);
    the<Form6>().Label2.setCaption(kFlagCleared);
}

void Form1::Option1_Click() {
    writeStepPanel(*this, 1);
    clearStageFlags();
    Form2& newBitmapPage = the<Form2>();
    // Form2's OK disables these two after a successful copy, so they must be opened again for a
    // new name.
    newBitmapPage.Command4.setEnabled(true);
    newBitmapPage.Text1.setEnabled(true);
    newBitmapPage.Text1.setText("");
    newBitmapPage.Label2.setCaption("");
}

void Form1::Option2_Click() {
    writeStepPanel(*this, 2);
    clearStageFlags();
    // Index -1 clears the pool selection, so later pages see no chosen bitmap until an entry is
    // picked.
    the<Form6>().File1.setListIndex(-1);
}

void Form1::Option3_Click() {
    writeStepPanel(*this, 3);
    clearStageFlags();
    the<Form6>().File1.setListIndex(-1);
}

}  // namespace wizard
