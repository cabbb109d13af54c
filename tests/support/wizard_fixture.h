#pragma once
// A wizard run against the in-memory Windows: the program's services, its runtime, a recorder of
// everything the windows show, and steps that bring the wizard to a page.
#include <gtest/gtest.h>

#include "forms/app.h"
#include "platform/services.h"
#include "support/fake_services.h"
#include "support/recorder.h"
#include "wizard/form1.h"
#include "wizard/form2.h"
#include "wizard/form3.h"
#include "wizard/form4.h"
#include "wizard/form5.h"
#include "wizard/form6.h"
#include "wizard/form8.h"
#include "wizard/start.h"

namespace testing_support {

// Where the fake installs the program, and the probe's command line for that directory.
inline const std::string kInstall = "C:\\Program Files\\Bootcrest";
inline const std::string kProbeCommandLine =
    "c:\\command.com /c \"" + kInstall + "\"\\utility\\proj0000.bat \"" + kInstall + "\"";

class WizardTest : public ::testing::Test {
protected:
    WizardTest() { platform::setServices(&os); }
    ~WizardTest() override { platform::setServices(nullptr); }

    template <class F>
    F& page() { return forms::the<F>(); }

    // The instructions page with all three precautions ticked, then "Next".
    void openMainPage() {
        app.dispatch([] { wizard::openInstructionsPage(); });
        auto& instructions = page<wizard::Form8>();
        for (forms::Control* box : {&instructions.Check1, &instructions.Check2, &instructions.Check3})
            app.userClick(*box);
        app.userClick(instructions.Command1);
    }

    // The main page's option for wizard mode 1, 2 or 3.
    forms::Control& modeOption(int mode) {
        auto& main = page<wizard::Form1>();
        return mode == 1 ? main.Option1 : mode == 2 ? main.Option2 : main.Option3;
    }

    // Every probe started from now on reports an Award BIOS.
    void probeReportsAward() {
        os.onStart(kProbeCommandLine, [this](const StartedProgram&) {
            os.writeFile(kInstall + "\\utility\\BVersion.txt", "Award Modular BIOS");
        });
    }

    std::vector<std::string> captions(forms::Form& f) {
        std::vector<std::string> rows;
        for (const char* label : {"Label5", "Label7", "Label9", "Label11", "Label13"})
            rows.push_back(f.control(label).caption());
        return rows;
    }

    // The log entries recorded since `mark`.
    std::vector<std::string> logSince(size_t mark) const {
        return {rec.log.begin() + static_cast<long>(mark), rec.log.end()};
    }

    FakeServices os;
    forms::App app{os, "Bootcrest"};
    Recorder rec{app};
};

}  // namespace testing_support
