#include "form3.h"

#include "forms/app.h"
#include "resources/window_defs.h"

namespace wizard {

Form3::Form3() : WorkPage(resources::Form3Def()) {}

void Form3::Form_Unload(int&) { app().End(); }

}  // namespace wizard
