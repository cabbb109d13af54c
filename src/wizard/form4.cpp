#include "form4.h"

#include "forms/app.h"
#include "resources/window_defs.h"

namespace wizard {

Form4::Form4() : WorkPage(resources::Form4Def()) {}

void Form4::Form_Unload(int&) { app().End(); }

}  // namespace wizard
