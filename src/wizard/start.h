#pragma once
// How the wizard opens: on the instructions page.

namespace wizard {

void openInstructionsPage();

}  // namespace wizard
