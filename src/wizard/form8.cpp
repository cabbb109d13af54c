/*
 * Holds the wizard at its instructions until all three precautions are checked; "Exit", unloading
 * and termination each end the program.
 */
#include "form8.h"

#include <cstdint>

#include "forms/app.h"
#include "form1.h"
#include "resources/window_defs.h"

namespace wizard {

Form8::Form8() : forms::Form(resources::Form8Def()) {
    Command1.Click = [this] { Command1_Click(); };
    Command2.Click = [this] { Command2_Click(); };
}

void Form8::Command1_Click() {
    // The three values are ANDed bit by bit: 1 & 1 & 1 gives 1, and a single unchecked 0 makes the
    // result 0 and brings the message.
    const std::int16_t confirmed = static_cast<std::int16_t>(Check1.value() & Check2.value() & Check3.value());
    if (confirmed != 0) {
        forms::the<Form1>().show();
    } else {
        app().MsgBox("Please read the instructions and check on each item. ");
    }
}

void Form8::Command2_Click() { app().End(); }

void Form8::Form_Unload(int&) { app().End(); }

void Form8::Form_Terminate() { app().End(); }

}  // namespace wizard
