#pragma once
// The reboot page: asks Windows to reboot into the flash cycle.
#include "work_page.h"

namespace wizard {

class Form5 : public WorkPage {
public:
    Form5();

    void Form_Unload(int& cancel) override;

    forms::Control& Label3 = ctl("Label3");  // the stage flag, only ever reset
};

}  // namespace wizard
