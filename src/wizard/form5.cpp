#include "form5.h"

#include "forms/app.h"
#include "resources/window_defs.h"

namespace wizard {

Form5::Form5() : WorkPage(resources::Form5Def()) {}

void Form5::Form_Unload(int&) { app().End(); }

}  // namespace wizard
