#pragma once
// What every work page offers: its step routines for wizard modes 1, 2 and 3. Each writes the
// page's step panel for its mode, then does the page's own entry work, if any.
#include "forms/form.h"
#include "step_panel.h"

namespace wizard {

class WorkPage : public forms::Form {
public:
    using forms::Form::Form;

    virtual void op1_step() { writeStepPanel(*this, 1); }
    virtual void op2_step() { writeStepPanel(*this, 2); }
    virtual void op3_step() { writeStepPanel(*this, 3); }
};

}  // namespace wizard
