#include "form2.h"

#include "forms/app.h"
#include "resources/window_defs.h"

namespace wizard {

Form2::Form2() : WorkPage(resources::Form2Def()) {}

void Form2::op1_step() {
    writeStepPanel(*this, 1);
    if (Text1.enabled()) Text1.setFocus();
}

void Form2::Form_Unload(int&) { app().End(); }

}  // namespace wizard
