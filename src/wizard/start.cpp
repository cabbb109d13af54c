/*
 * Starts the wizard by showing the instructions page.
 */
#include "start.h"

#include "forms/app.h"
#include "form8.h"

namespace wizard {

void openInstructionsPage() { forms::the<Form8>().show(); }

}  // namespace wizard
