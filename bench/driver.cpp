// The benchmark, run under Wine by bench/run.sh:
//   bench_driver <starts of each program> <probe waits>
// 1. Start: alternates starts of the bare program and of Bootcrest and gives, for each, the median
//    time from the start to its first visible window and the median peak working set, and their
//    ratios.
// 2. Probe wait: runs Bootcrest in a staged install tree whose probe answers after a few seconds,
//    clicks the main page's OK in mode 1 and gives Bootcrest's share of one processor core while
//    it waits, and the time from the result file's appearance to the new-bitmap page.
// It checks the figures against the targets and says which are met; it fails only when it could
// not measure.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "clock.h"
#include "driver.h"
#include "processor_time.h"

namespace {

using bench::nowMs;

constexpr double kStartRatioTarget = 1.1;
constexpr double kMemoryRatioTarget = 1.3;
constexpr double kWaitShareTarget = 0.5;  // percent of one core
constexpr double kNextPageTarget = 50;    // milliseconds
constexpr int kProbeDelayMs = 4000;
// The processor time of the wait is counted from this long after the click: the click's own
// work (starting the probe) is not part of the wait.
constexpr double kWaitCountsFromMs = 500;

std::string exeDirectory() {
    char path[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
    const std::string file(path, n);
    return file.substr(0, file.find_last_of('\\'));
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* verdict(bool met) { return met ? "met" : "NOT MET"; }

bool hasVisibleWindow(DWORD pid) {
    struct Search {
        DWORD pid;
        bool found;
    } search{pid, false};
    EnumWindows(
        [](HWND window, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != s->pid || !IsWindowVisible(window)) return TRUE;
            s->found = true;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// ---- start -------------------------------------------------------------------------------------

struct Start {
    double ms;      // from CreateProcess to the first visible top-level window
    double peakMb;  // peak working set once that window is drawn
};

std::optional<Start> measureStart(const std::string& exe) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::string commandLine = "\"" + exe + "\"";
    const double begin = nowMs();
    if (!CreateProcessA(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return std::nullopt;
    std::optional<Start> start;
    while (nowMs() - begin < 30000) {
        if (hasVisibleWindow(process.dwProcessId)) {
            start = Start{nowMs() - begin, 0};
            break;
        }
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0) break;  // ended without a window
    }
    if (start) {
        WaitForInputIdle(process.hProcess, 5000);  // the window is drawn
        Sleep(300);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory))
            start->peakMb = static_cast<double>(memory.PeakWorkingSetSize) / (1024.0 * 1024.0);
        else
            start.reset();
    }
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return start;
}

bool benchmarkStart(int runs) {
    const std::string bare = exeDirectory() + "\\bench_bare.exe";
    const std::string bootcrest = e2e::builtTree() + "\\Bootcrest.exe";
    // One start of each that is not counted: the first start of a program pays for reading it.
    measureStart(bare);
    measureStart(bootcrest);

    std::vector<double> bareMs, bareMb, ownMs, ownMb;
    std::printf("Start to first visible window, %d alternating starts of each\n", runs);
    std::printf("  run    bare ms  bare MB   Bootcrest ms  Bootcrest MB\n");
    for (int run = 1; run <= runs; ++run) {
        const auto b = measureStart(bare);
        const auto o = measureStart(bootcrest);
        if (!b || !o) {
            std::printf("  run %d: %s showed no window or gave no memory figures\n", run, !b ? "the bare program" : "Bootcrest");
            return false;
        }
        bareMs.push_back(b->ms);
        bareMb.push_back(b->peakMb);
        ownMs.push_back(o->ms);
        ownMb.push_back(o->peakMb);
        std::printf("  %3d  %9.1f  %7.1f  %13.1f  %12.1f\n", run, b->ms, b->peakMb, o->ms, o->peakMb);
    }
    const double startRatio = median(ownMs) / median(bareMs);
    const double memoryRatio = median(ownMb) / median(bareMb);
    std::printf("  median: bare program %.1f ms, %.1f MB; Bootcrest %.1f ms, %.1f MB\n", median(bareMs),
                median(bareMb), median(ownMs), median(ownMb));
    std::printf("  start ratio %.2f (target <= %.1f: %s)\n", startRatio, kStartRatioTarget,
                verdict(startRatio <= kStartRatioTarget));
    std::printf("  peak memory ratio %.2f (target <= %.1f: %s)\n", memoryRatio, kMemoryRatioTarget,
                verdict(memoryRatio <= kMemoryRatioTarget));
    return true;
}

// ---- probe wait --------------------------------------------------------------------------------

struct ProbeWait {
    double waitedMs;     // wall time counted
    double processorMs;  // Bootcrest's processor time in it
    double nextPageMs;   // from the result file's appearance to the new-bitmap page
};

// A copy of the install tree whose probe script starts the benchmark's probe.
std::string stageTree() {
    const std::string tree = e2e::stageTree("bench", false);
    CopyFileA((exeDirectory() + "\\bench_probe.exe").c_str(), (tree + "\\utility\\benchprb.exe").c_str(), FALSE);
    std::ofstream bat(tree + "\\utility\\proj0000.bat", std::ios::binary | std::ios::trunc);
    bat << "@echo off\r\n%1\\utility\\benchprb.exe %1 " << kProbeDelayMs << "\r\n";
    return tree;
}

std::optional<double> answeredAt(const std::string& tree) {
    std::ifstream stamp(tree + "\\probe-answered.txt");
    double at = 0;
    if (stamp >> at) return at;
    return std::nullopt;
}

std::optional<ProbeWait> measureProbeWait(const std::string& tree) {
    DeleteFileA((tree + "\\probe-answered.txt").c_str());
    const std::string exe = tree + "\\Bootcrest.exe";
    e2e::Program program(exe);
    HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, program.pid());
    if (!process) return std::nullopt;
    const bench::ProcessorTime processor(process, exe);
    std::optional<ProbeWait> wait = [&]() -> std::optional<ProbeWait> {
        if (!e2e::openMainPage()) return std::nullopt;
        HWND option1 = e2e::find("Form1", "Option1");
        e2e::click(option1);
        e2e::eventually([&] { return SendMessageW(option1, BM_GETCHECK, 0, 0) == BST_CHECKED; });
        HWND newBitmapPage = e2e::waitFor("Form2", "", false);  // loaded, hidden, by the mode click
        if (!newBitmapPage) return std::nullopt;

        e2e::click(e2e::find("Form1", "Command1"));
        const double clicked = nowMs();
        Sleep(static_cast<DWORD>(kWaitCountsFromMs));
        struct Sample {
            double at;
            double processorMs;
        };
        std::vector<Sample> samples{{nowMs(), processor.ms()}};
        std::optional<double> shownAt;
        while (nowMs() - clicked < kProbeDelayMs + 30000) {
            if (IsWindowVisible(newBitmapPage)) {
                shownAt = nowMs();
                break;
            }
            if (nowMs() - samples.back().at >= 50) samples.push_back({nowMs(), processor.ms()});
            Sleep(1);
        }
        const auto answered = answeredAt(tree);
        if (!shownAt || !answered || samples.front().processorMs < 0) return std::nullopt;
        // The wait is counted up to the last sample before the answer.
        Sample last = samples.front();
        for (const Sample& s : samples)
            if (s.at <= *answered) last = s;
        return ProbeWait{last.at - samples.front().at, last.processorMs - samples.front().processorMs,
                         *shownAt - *answered};
    }();
    static bool told = false;
    if (wait && !told) {
        std::printf("  (processor time from: %s)\n", processor.source());
        told = true;
    }
    CloseHandle(process);
    return wait;
}

bool benchmarkProbeWait(int runs) {
    const std::string tree = stageTree();
    std::printf("Probe wait, %d run(s), the probe answering %d ms after its start\n", runs, kProbeDelayMs);
    std::printf("  run  waited ms  processor ms  next page ms\n");
    double waited = 0, processor = 0;
    std::vector<double> nextPage;
    for (int run = 1; run <= runs; ++run) {
        const auto wait = measureProbeWait(tree);
        if (!wait) {
            std::printf("  run %d: the wizard did not reach the new-bitmap page\n", run);
            return false;
        }
        waited += wait->waitedMs;
        processor += wait->processorMs;
        nextPage.push_back(wait->nextPageMs);
        std::printf("  %3d  %9.0f  %12.1f  %12.1f\n", run, wait->waitedMs, wait->processorMs, wait->nextPageMs);
    }
    const double share = waited > 0 ? 100.0 * processor / waited : 0;
    std::printf("  processor during the wait %.2f %% of one core (target <= %.1f %%: %s)\n", share, kWaitShareTarget,
                verdict(share <= kWaitShareTarget));
    std::printf("  result file to next page, median %.1f ms (target <= %.0f ms: %s)\n", median(nextPage),
                kNextPageTarget, verdict(median(nextPage) <= kNextPageTarget));
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int starts = argc > 1 ? std::atoi(argv[1]) : 15;
    const int waits = argc > 2 ? std::atoi(argv[2]) : 5;
    if (starts < 1 || waits < 1) {
        std::fprintf(stderr, "usage: bench_driver [starts of each program] [probe waits]\n");
        return 2;
    }
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    const bool started = benchmarkStart(starts);
    const bool waited = benchmarkProbeWait(waits);
    return started && waited ? 0 : 1;
}
