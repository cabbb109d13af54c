#include "form7.h"

#include "resources/window_defs.h"

namespace wizard {

// No handlers: closing the window unloads only this window.
Form7::Form7() : forms::Form(resources::Form7Def()) {}

}  // namespace wizard
