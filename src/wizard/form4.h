#pragma once
// The staging page: stages the chosen bitmap for the flash cycle.
#include "work_page.h"

namespace wizard {

class Form4 : public WorkPage {
public:
    Form4();

    void Form_Unload(int& cancel) override;

    forms::Control& Label3 = ctl("Label3");  // the stage flag
};

}  // namespace wizard
