// The staging page's "OK": the staging run. An install directory whose staging command MS-DOS
// would cut, even in its short form, gets a message and nothing more. Otherwise the run asks the
// user to accept the confirmation text, copies the chosen bitmap over the staged logo, removes a
// result file left by an earlier run, creates the work directory tree, starts the staging script,
// waits for its result file and judges it. A failed copy, or a leftover result file that cannot
// be removed, ends the run on this page with its message and "OK" usable again: nothing reboots
// the machine into a cycle that was not staged with the chosen bitmap, and no earlier result is
// taken for this run's. Once the script has run, success and failure alike set the stage flag
// and hand over to the reboot page through "Next >"; only after a success is "Next >" shown.
#include <memory>
#include <string>

#include "dos_command_line.h"
#include "form1.h"
#include "form2.h"
#include "form4.h"
#include "form7.h"
#include "forms/app.h"
#include "platform/services.h"
#include "result_wait.h"
#include "resources/settings.h"

namespace wizard {

using forms::the;

namespace {

constexpr const char* kTitle = "Bootcrest";
constexpr const char* kLineBreak = "\n\r";  // the program's message line break: line feed, then carriage return
const std::string kResultDir = "c:\\temp\\BiosP\\utility";
const std::string kResultFile = kResultDir + "\\prog.txt";
const std::string kLeftoverResult = "A result file of an earlier staging run, " + kResultFile +
                                    ", cannot be deleted." + kLineBreak + "Delete it, then click OK again.";

std::string breaks(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += kLineBreak;
    return text;
}

std::string confirmationText() {
    const std::string pieces[] = {
        "An automated process is about to be activated.",
        "The process goes through the following stages:" + breaks(1),
        " Stage 1. Modify msdos.sys, autoexec.bat and config.sys." + breaks(1),
        " Stage 2. Shut down Windows 98 and reboot to MS-DOS." + breaks(1),
        " Stage 3. Update BIOS." + breaks(1),
        " Stage 4. Restore msdos.sys, autoexec.bat and config.sys." + breaks(1),
        " Stage 5. Exit MS-DOS and reboot to Windows 98." + breaks(2),
        "Make sure you have done points 1, 2 in the following." + breaks(1),
        "1. Close all the other Windows applications." + breaks(1),
        "2. Remove floppy from drive A:\\" + breaks(3),
        "Make sure you know how to recover the system once the automated process does not go through",
        " and your system can not boot to Windows 98." + breaks(1),
        " When an unsuccessful Bootcrest cycle happens," + breaks(1),
        " 1. Reboot your system. If you can not boot the PC with C:\\ drive," + breaks(1) +
            "    use a bootable floppy. " + breaks(1),
        " 2. Execute the batch file <installed directory>\\utility\\recover.bat to complete" + breaks(1) +
            "    stage 4." + breaks(1),
        " 3. Reboot your system." + breaks(2),
        "Refer to " + resources::kSupportWebAddress + " FAQ for further technical assistance.",
    };
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    return text;
}

// The install directory in double quotes stands before the script's relative path and again,
// after two blanks, as the script's only argument.
std::string stagingCommandLine(const std::string& installDir) {
    return "c:\\command.com /c \"" + installDir + "\"\\utility\\win98Set.bat  \"" + installDir + "\"";
}

// Deletes a result file that an earlier run left behind (the program ended during its wait, or
// the script was run by hand), so that the wait reads only what this run's script writes.
// False when it is there and cannot be deleted.
bool removeLeftoverResult(platform::Services& os) {
    if (!os.FileExists(kResultFile)) return true;
    return !forms::OnErrorResumeNext([&] { os.DeleteFile(kResultFile, false); });
}

// Waits, without a time limit, until the staging result file exists and is not empty, and
// returns it open. Every test that finds no file shows a system-modal box, so the user's OK
// clicks pace the wait; while the file is still empty it sleeps until something changes in the
// file's directory (tested again after kRetestMs all the same).
std::unique_ptr<platform::TextStream> waitForStagingResult(platform::Services& os, forms::App& app) {
    const std::unique_ptr<platform::DirectoryWatch> resultDir = os.WatchDirectory(kResultDir);
    for (;;) {
        if (!os.FileExists(kResultFile)) {
            app.MsgBox(std::string("Please wait for the files creation process finished.") + kLineBreak +
                           "Click on button below after 5 secs",
                       forms::mb::SystemModal, kTitle);
            continue;
        }
        auto stream = os.OpenTextFile(kResultFile, platform::io::ForReading, true, platform::io::TristateFalse);
        if (!stream->AtEndOfStream()) return stream;
        stream->Close();
        resultDir->WaitForChange(kRetestMs);
    }
}

}  // namespace

void Form4::Command1_Click() {
    platform::Services& os = platform::services();
    // A staging script that MS-DOS would get cut cannot run: before anything is asked or changed,
    // the user hears why and stays on the page.
    const std::optional<std::string> staging = dosCommandLine(os, os.AppPath(), stagingCommandLine);
    if (!staging) {
        tellInstallDirTooLong(app(), os.AppPath());
        return;
    }
    if (app().MsgBox(confirmationText(), forms::mb::OKCancel) == forms::mb::Cancel) return;
    Command1.setEnabled(false);

    install_dir = os.AppPath();

    // The chosen bitmap as it is now, not as it was when the page was entered.
    const Form1& main = the<Form1>();
    bool modeSelected = true;
    if (main.Option1.value() != 0) {
        source_file = install_dir + "\\BMPDir\\" + the<Form2>().Text1.text() + ".bmp";
    } else if (main.Option2.value() != 0 || main.Option3.value() != 0) {
        source_file = install_dir + "\\BMPDir\\" + poolSelection();
    } else {
        modeSelected = false;
    }
    if (modeSelected) {
        target_file = install_dir + "\\utility\\" + "BIOS.bmp";
        copy_result = static_cast<std::int32_t>(os.CopyFileA(source_file, target_file, 0));
        if (copy_result == 0) {
            app().MsgBox("Form5 Error:CopyFile error!", forms::mb::OKOnly, kTitle);
            Command1.setEnabled(true);
            return;
        }
    }

    if (!removeLeftoverResult(os)) {
        app().MsgBox(kLeftoverResult, forms::mb::OKOnly, kTitle);
        Command1.setEnabled(true);
        return;
    }

    make_work_dirs();
    Command3.setVisible(false);
    os.Shell(*staging, platform::window_style::Hide);
    Form7& progress = the<Form7>();
    progress.show();
    progress.hide();

    std::unique_ptr<platform::TextStream> result = waitForStagingResult(os, app());
    const std::string firstLine = result->ReadLine();
    result->Close();
    os.DeleteFile(kResultFile, false);

    if (firstLine.find("OK") != std::string::npos) {
        app().MsgBox("Files created success!", forms::mb::OKOnly, kTitle);
        Command3.setVisible(true);
    } else {
        app().MsgBox("Win98Set.bat fail!", forms::mb::OKOnly, kTitle);
    }
    Label3.setCaption(kFlagSet);
    Command3_Click();
}

// Creates only what is missing along one path; reports nothing. "BmpDir" is created only right
// after "utility" was.
void Form4::make_work_dirs() {
    platform::Services& os = platform::services();
    auto create = [&os](const char* path) { return os.CreateDirectoryA(path) != 0; };
    if (!create("c:\\temp\\BiosP")) {
        if (create("c:\\temp") && !create("c:\\temp\\BiosP")) return;
    }
    if (!create("c:\\temp\\BiosP\\utility")) return;
    create("c:\\temp\\BiosP\\BmpDir");
}

}  // namespace wizard
