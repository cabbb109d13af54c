// The main page's "OK": the BIOS-type probe and the handover to the first work page of the mode.
#include <memory>

#include "dos_command_line.h"
#include "form1.h"
#include "form2.h"
#include "form6.h"
#include "forms/app.h"
#include "platform/services.h"
#include "result_wait.h"

namespace wizard {

using forms::OnErrorResumeNext;
using forms::the;

namespace {

// From the first open of the result file on, a failing step is passed over and the handler goes
// on with the next one.
void resumeNext(const std::function<void()>& step) { (void)OnErrorResumeNext(step); }

std::string probeCommandLine(const std::string& installDir) {
    return "c:\\command.com /c \"" + installDir + "\"\\utility\\proj0000.bat \"" + installDir + "\"";
}

}  // namespace

void Form1::Command1_Click() {
    platform::Services& os = platform::services();
    // A probe that MS-DOS would get cut could never answer: the user hears why and stays here.
    const std::optional<std::string> probe = dosCommandLine(os, os.AppPath(), probeCommandLine);
    if (!probe) {
        tellInstallDirTooLong(app(), os.AppPath());
        return;
    }
    os.Shell(*probe, platform::window_style::Hide);

    // Wait until the result file exists, opens and yields at least one character. The wait has
    // no time limit; between its tests it sleeps until something changes in the utility directory
    // (tested again after kRetestMs all the same), repainting the windows but taking no input.
    const std::string utilityDir = os.AppPath() + "\\utility";
    const std::string resultFile = utilityDir + "\\BVersion.txt";
    const std::unique_ptr<platform::DirectoryWatch> utility = os.WatchDirectory(utilityDir);
    std::unique_ptr<platform::TextStream> stream;
    std::string result;
    bool trapOn = false;
    for (;;) {
        while (!os.FileExists(resultFile)) utility->WaitForChange(kRetestMs);
        auto open = [&] { stream = os.OpenTextFile(resultFile, platform::io::ForReading, true, platform::io::TristateFalse); };
        if (!trapOn) {
            open();
            trapOn = true;
        } else if (OnErrorResumeNext(open)) {
            utility->WaitForChange(kRetestMs);
            continue;
        }
        if (!OnErrorResumeNext([&] { result = stream->Read(30); })) break;
        utility->WaitForChange(kRetestMs);
    }
    resumeNext([&] { stream->Close(); });
    resumeNext([&] { os.DeleteFile(resultFile, true); });

    if (result.find("Award") == std::string::npos) {
        app().MsgBox("Not Supported:Not Award BIOS detected. The utility will close!", forms::mb::OKOnly, "Bootcrest");
        app().End();
    }

    const std::string poolDir = os.AppPath() + "\\bmpdir";
    if (Option1.value() != 0) {
        resumeNext([&] { hide(); });
        resumeNext([&] { the<Form2>().show(); });
        resumeNext([&] { the<Form2>().op1_step(); });
    } else if (Option2.value() != 0) {
        resumeNext([&] { hide(); });
        resumeNext([&] { the<Form6>().show(); });
        resumeNext([&] { the<Form6>().op2_step(); });
        resumeNext([&] { the<Form6>().File1.setPath(poolDir); });
    } else if (Option3.value() != 0) {
        resumeNext([&] { hide(); });
        resumeNext([&] { the<Form6>().show(); });
        resumeNext([&] { the<Form6>().op3_step(); });
        resumeNext([&] { the<Form6>().File1.setPath(poolDir); });
    }
}

}  // namespace wizard
