#pragma once
// The edit page: the chosen bitmap in the paint program.
#include "work_page.h"

namespace wizard {

class Form3 : public WorkPage {
public:
    Form3();

    void Form_Unload(int& cancel) override;

    forms::Control& Label14 = ctl("Label14");  // the stage flag
};

}  // namespace wizard
