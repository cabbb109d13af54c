#pragma once
// A wizard run against the in-memory Windows: the program's services, its runtime, a recorder of
// everything the windows show, and steps that bring the wizard to a page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The step panel's captions, rows 1 to 5, after the routine of mode 1, 2 or 3 on a page whose panel
// was not written before (mode 3 leaves row 5's stored caption).
inline const std::vector<std::string> kModeCaptions[3] = {
    {"Option 1 is chosen.", "Input new file name.", "Invoke MSPaint and edit the .bmp", "Create MS-DOS autoexec.bat",
     "Shut down and reboot."},
    {"Option 2 is chosen.", "Select a .bmp file", "Invoke MSPaint and edit the .bmp", "Create MS-DOS autoexec.bat",
     "Shut down and reboot."},
    {"Option 3 is chosen.", "Select a .bmp file.", "Create MS-DOS autoexec.bat", "Shut down and reboot.",
     "Shunt down and reboot"},
};

// A run of the program against the in-memory Windows.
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

    // The chosen bitmap as the user makes it: the new-bitmap name in mode 1; in modes 2 and 3 the
    // logo-pool list on the pool, then a click on the entry.
    void chooseBitmap(int mode, const std::string& name) {
        if (mode == 1) {
            app.userEdit(page<wizard::Form2>().Text1, name);
            return;
        }
        forms::Control& list = page<wizard::Form6>().File1;
        app.dispatch([&] { list.setPath(kInstall + "\\bmpdir"); });
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == name) return app.userSelect(list, i);
        ADD_FAILURE() << name << " is not in the pool";
    }

    // The loaded windows, sorted, each with " shown" or " hidden".
    std::vector<std::string> loadedWindows() const {
        std::vector<std::string> names;
        for (forms::Form* f : app.loadedForms()) names.push_back(f->name() + (f->visible() ? " shown" : " hidden"));
        std::sort(names.begin(), names.end());
        return names;
    }

    // Where an entry stands in the log; -1 when it is not there.
    long position(const std::string& entry) const {
        auto it = std::find(rec.log.begin(), rec.log.end(), entry);
        return it == rec.log.end() ? -1 : static_cast<long>(it - rec.log.begin());
    }

    std::vector<std::string> captions(forms::Form& f) {
        std::vector<std::string> rows;
        for (const char* label : {"Label5", "Label7", "Label9", "Label11", "Label13"})
            rows.push_back(f.control(label).caption());
        return rows;
    }

    // Every wait of a script's wait so far slept on `directory`, the result file's, for at most
    // 250 ms before testing again.
    void expectWaitsOn(const std::string& directory) const {
        for (const DirectoryWait& wait : os.waits) {
            EXPECT_EQ(wait.directory, directory);
            EXPECT_GT(wait.maxMs, 0);
            EXPECT_LE(wait.maxMs, 250);
        }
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
