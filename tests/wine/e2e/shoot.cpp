// shoot: takes the README's screenshots. Run on a Wine desktop (`wine explorer /desktop=...`), it
// starts the program, clicks through the pages and saves the screen as a bitmap at each one, then
// writes the file "done" into the output directory. The reboot page's reboot request must not end
// the Wine session: scripts/screenshots.sh runs it with wineboot disabled.
//   shoot OUTPUT_DIRECTORY
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "driver.h"

namespace {

std::string g_out;

// Saves the whole screen as a 24-bit bitmap NAME.bmp in the output directory.
void saveScreen(const std::string& name) {
    Sleep(800);  // let the windows finish painting
    const int width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, height, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const DWORD stride = ((static_cast<DWORD>(width) * 3 + 3) & ~3u);
    const DWORD pixels = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file{0x4D42, static_cast<DWORD>(sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)) + pixels, 0, 0,
                          sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER)};
    std::ofstream out(g_out + "\\" + name + ".bmp", std::ios::binary);
    out.write(reinterpret_cast<const char*>(&file), sizeof file);
    out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
    out.write(static_cast<const char*>(bits), pixels);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

bool fail(const char* what) {
    std::fprintf(stderr, "shoot: %s\n", what);
    return false;
}

// A staging script that reports success at once, the way the real one reports: its result
// written under another name, then renamed.
void stageWithoutTheCycle(const std::string& tree) {
    std::ofstream bat(tree + "\\utility\\win98Set.bat", std::ios::binary | std::ios::trunc);
    bat << "@echo off\r\n"
        << "echo OK: staged for the screenshots> c:\\temp\\BiosP\\utility\\prog.tmp\r\n"
        << "ren c:\\temp\\BiosP\\utility\\prog.tmp prog.txt\r\n";
}

// Answers the program's message boxes with OK until the one with `prompt` has been answered;
// with `shot`, that one is saved first.
bool answerUntil(DWORD pid, const std::string& prompt, const char* shot = nullptr) {
    for (int boxes = 0; boxes < 50; ++boxes) {
        auto box = e2e::waitMessageBox(pid, 30000);
        if (!box) return false;
        const bool last = box->text == prompt;
        if (last && shot) saveScreen(shot);
        e2e::answer(*box);
        e2e::eventually([&] { return !IsWindow(box->hwnd); });
        if (last) return true;
    }
    return false;
}

bool takeScreenshots() {
    const std::string tree = e2e::stageTree("screenshots", true);
    stageWithoutTheCycle(tree);
    // The edit page's OK starts the paint program stand-in: let it hand the logo to a host
    // program that does nothing.
    SetEnvironmentVariableA("BOOTCREST_PAINT_EDITORS", "/bin/true");
    e2e::Program program(tree + "\\Bootcrest.exe");
    if (!e2e::waitFor("frmSplash")) return fail("the splash screen did not appear");
    saveScreen("splash-screen");
    if (!e2e::waitFor("frmAbout", "", true, 15000)) return fail("the About box did not appear");
    saveScreen("about-box");
    e2e::click(e2e::find("frmAbout", "cmdOK"));
    if (!e2e::waitFor("Form8")) return fail("the instructions page did not appear");
    saveScreen("instructions-page");
    for (const char* box : {"Check1", "Check2", "Check3"}) e2e::click(e2e::find("Form8", box));
    e2e::click(e2e::find("Form8", "Command1"));
    if (!e2e::waitFor("Form1")) return fail("the main page did not appear");

    // Mode 1: with a probe that reports an Award BIOS, "OK" leads to the new-bitmap page.
    e2e::click(e2e::find("Form1", "Option1"));
    e2e::eventually([] { return e2e::text(e2e::find("Form1", "Label5")) == "Option 1 is chosen."; });
    e2e::click(e2e::find("Form1", "Command1"));
    if (!e2e::waitFor("Form2", "", true, 60000)) return fail("the new-bitmap page did not appear");
    HWND nameBox = e2e::find("Form2", "Text1");
    for (char c : std::string("mylogo")) SendMessageW(nameBox, WM_CHAR, static_cast<WPARAM>(c), 0);
    e2e::click(e2e::find("Form2", "Command4"));
    if (!e2e::eventually([] { return e2e::text(e2e::find("Form2", "Label2")) == "mylogo.bmp is created!"; }))
        return fail("the new bitmap was not created");
    saveScreen("new-bitmap-page");
    e2e::click(e2e::find("Form2", "Command3"));  // "Main"

    // Mode 2: the logo pool, the edit page, the staging page and the reboot page.
    if (!e2e::waitFor("Form1")) return fail("the main page did not come back");
    e2e::click(e2e::find("Form1", "Option2"));
    e2e::eventually([] { return e2e::text(e2e::find("Form1", "Label5")) == "Option 2 is chosen."; });
    saveScreen("main-page-mode-2");
    e2e::click(e2e::find("Form1", "Command1"));
    if (!e2e::waitFor("Form6", "", true, 60000)) return fail("the logo-pool page did not appear");
    HWND list = e2e::find("Form6", "File1");
    if (!e2e::eventually([&] { return SendMessageW(list, LB_GETCOUNT, 0, 0) > 0; })) return fail("the pool is empty");
    e2e::select(list, 0);  // a sample logo (the new bitmap is blank)
    saveScreen("logo-pool-page");
    e2e::click(e2e::find("Form6", "Command3"));  // "Next >"
    if (!e2e::waitFor("Form3")) return fail("the edit page did not appear");
    saveScreen("edit-page");
    e2e::click(e2e::find("Form3", "Command1"));  // "OK": the paint program
    Sleep(2000);
    e2e::click(e2e::find("Form3", "Command3"));  // "Next >"
    if (!e2e::waitFor("Form4")) return fail("the staging page did not appear");
    saveScreen("staging-page");
    e2e::click(e2e::find("Form4", "Command1"));  // "OK": the confirmation text first
    auto confirmation = e2e::waitMessageBox(program.pid());
    if (!confirmation) return fail("no confirmation text");
    saveScreen("staging-confirmation");
    e2e::answer(*confirmation);
    e2e::eventually([&] { return !IsWindow(confirmation->hwnd); });
    if (!answerUntil(program.pid(), "Files created success!")) return fail("the staging did not succeed");
    if (!e2e::waitFor("Form5")) return fail("the reboot page did not appear");
    saveScreen("reboot-page");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    g_out = argv[1];
    const bool ok = takeScreenshots();
    std::ofstream(g_out + "\\done") << (ok ? "ok" : "failed");
    return ok ? 0 : 1;
}
