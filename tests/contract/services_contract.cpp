/*
 * States, as parameterized tests, how the platform services must behave, and both the in-memory
 * fake and the Win32 implementation are run against it. Each test arranges files, attributes,
 * directories and registry values through world(), which bypasses the services. It then calls
 * services() and checks the results, the run-time error numbers that errorOf collects, and the
 * disk state that world() reads back. Paths come from at(), below the world's scratch directory.
 */
#include "services_contract.h"

#include <chrono>
#include <memory>
#include <vector>

#include "forms/runtime_error.h"

namespace contract {
namespace {

using platform::io::ForReading;
using platform::io::TristateFalse;

// The number of the run-time error that `step` raises; 0 when it raises none.
template <class Step>
int errorOf(Step&& step) {
    // Only forms::RuntimeError is caught; any other exception leaves the test through gtest.
    try {
        step();
    } catch (const forms::RuntimeError& error) {
        return error.number;
    }
    return 0;
}

// A 24-bit Windows bitmap of the given size, all white.
std::string bitmapFile(int width, int height) {
    // Rows are padded to a multiple of four bytes: width 3 needs 9 bytes, rounded up to 12, so a
    // height of 2 gives 24 pixel bytes.
    const int rowBytes = (width * 3 + 3) / 4 * 4;
    const int pixelBytes = rowBytes * height;
    std::string bytes;
    // Appends value little-endian in `width` bytes; this width shadows the bitmap's own.
    auto put = [&bytes](std::uint32_t value, int width) {
        for (int i = 0; i < width; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    // The 14-byte file header: "BM", the whole file size (78 bytes for 3 by 2), four reserved zero
    // bytes, and the offset of the pixels, right after both headers.
    bytes += "BM";
    put(14 + 40 + pixelBytes, 4);
    put(0, 4);
    put(14 + 40, 4);
    // The 40-byte info header: its own size, the width, a positive height (rows stored bottom-up),
    // one plane and 24 bits per pixel.
    put(40, 4);
    put(width, 4);
    put(height, 4);
    put(1, 2);
    put(24, 2);
    put(0, 4);  // uncompressed
    put(pixelBytes, 4);
    put(2835, 4);
    put(2835, 4);
    // No palette colours, and none of them marked important.
    put(0, 4);
    put(0, 4);
    // Every byte is 0xFF, so each pixel is white; the padding bytes get the same value.
    bytes.append(pixelBytes, '\xFF');
    return bytes;
}

// ---- names and searching -------------------------------------------------------------------------

TEST_P(ServicesContract, FileNamesIgnoreLetterCase) {
    // FileExists takes any letter case but only the whole name; Dir answers with the stored
    // spelling, not the one asked for.
    world().writeFile(at("Mixed.Txt"), "x");

    EXPECT_TRUE(services().FileExists(at("Mixed.Txt")));
    EXPECT_TRUE(services().FileExists(at("MIXED.TXT")));
    EXPECT_TRUE(services().FileExists(at("mixed.txt")));
    EXPECT_FALSE(services().FileExists(at("mixed.tx")));
    EXPECT_FALSE(services().FileExists(world().scratch())) << "a directory is no file";
    EXPECT_EQ(services().Dir(at("MIXED.TXT")), "Mixed.Txt") << "the name as it is stored";
}

// Dir finds plain and read-only files but gives "" for hidden and system files, for a directory
// and for a missing name.
TEST_P(ServicesContract, DirFindsOrdinaryFilesOnly) {
    world().makeDirectory(at("Folder"));
    const struct {
        const char* name;
        Attributes attributes;
        bool found;
    } cases[] = {
        {"plain.exe", {}, true},
        {"readonly.exe", {.readOnly = true}, true},
        {"hidden.exe", {.hidden = true}, false},
        {"system.exe", {.system = true}, false},
    };
    for (const auto& c : cases) {
        world().writeFile(at(c.name), "MZ");
        world().setAttributes(at(c.name), c.attributes);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(services().Dir(at(c.name)), c.found ? c.name : "");
    }
    EXPECT_EQ(services().Dir(at("Folder")), "");
    EXPECT_EQ(services().Dir(at("missing.exe")), "");
    EXPECT_EQ(services().Dir(world().scratch() + "\\\\plain.exe"), "plain.exe") << "a doubled backslash";
}

// ---- CopyFileA and CreateDirectoryA --------------------------------------------------------------

TEST_P(ServicesContract, CopyFileAOverwritesOnlyWhenAllowed) {
    // Every row copies into a directory of its own, so no row meets another row's target. The file
    // is always read back as Logo.bmp, which checks that a target named in other letters
    // overwrites or keeps the stored file.
    const struct {
        const char* existing;  // the target already there, or null
        const char* target;    // the name passed
        long failIfExists;
        long result;
        const char* content;   // of the target afterwards
    } cases[] = {
        {nullptr, "Logo.bmp", 1, 1, "new"},
        {"Logo.bmp", "Logo.bmp", 1, 0, "old"},
        {"Logo.bmp", "LOGO.BMP", 1, 0, "old"},
        {"Logo.bmp", "Logo.bmp", 0, 1, "new"},
        {"Logo.bmp", "logo.BMP", 0, 1, "new"},
    };
    world().writeFile(at("source.bmp"), "new");
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const std::string dir = at("case" + std::to_string(row++));
        world().makeDirectory(dir);
        if (c.existing) world().writeFile(dir + "\\" + c.existing, "old");

        // Only whether the result is nonzero is compared, not its value.
        EXPECT_EQ(services().CopyFileA(at("source.bmp"), dir + "\\" + c.target, c.failIfExists) != 0, c.result != 0);
        EXPECT_EQ(world().readFile(dir + "\\Logo.bmp"), std::optional<std::string>(c.content));
    }
}

// CopyFileA returns 0 when the source is missing, when the target's directory is missing, or when
// the target is a directory; the first failure leaves no target file.
TEST_P(ServicesContract, CopyFileAFailsWithoutSourceOrTargetDirectory) {
    world().writeFile(at("source.bmp"), "new");
    world().makeDirectory(at("Folder"));

    EXPECT_EQ(services().CopyFileA(at("missing.bmp"), at("target.bmp"), 0), 0);
    EXPECT_FALSE(world().readFile(at("target.bmp")));
    EXPECT_EQ(services().CopyFileA(at("source.bmp"), at("nodir\\target.bmp"), 0), 0);
    EXPECT_EQ(services().CopyFileA(at("source.bmp"), at("Folder"), 0), 0) << "onto a directory";
}

// CreateDirectoryA makes one level only and reports it by a nonzero result.
TEST_P(ServicesContract, CreateDirectoryAMakesOneNewDirectory) {
    world().makeDirectory(at("Temp"));
    world().writeFile(at("file"), "");
    const struct {
        const char* path;
        bool created;
    } cases[] = {
        {"Temp\\BiosP", true},   {"Temp", false},      {"TEMP", false},
        {"Temp\\BIOSP", false},  {"none\\BiosP", false}, {"file", false},
    };
    // Order matters: Temp\BIOSP fails because the first row has just made Temp\BiosP.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(services().CreateDirectoryA(at(c.path)) != 0, c.created);
    }
    EXPECT_EQ(errorOf([&] { services().ListFiles(at("none")); }), 76) << "the missing parent stays missing";
    // ListFiles serves as an existence probe here: error 0 shows that the directory made in the
    // first row is found under other letters.
    EXPECT_EQ(errorOf([&] { services().ListFiles(at("temp\\biosp")); }), 0);
}

// ---- text files ----------------------------------------------------------------------------------

TEST_P(ServicesContract, OpenTextFileWithCreateMakesAMissingFileEmpty) {
    // With create set, a missing file is made empty on disk and the stream starts at its end; both
    // Read and ReadLine then raise 62.
    auto stream = services().OpenTextFile(at("prog.txt"), ForReading, true, TristateFalse);

    EXPECT_TRUE(services().FileExists(at("prog.txt")));
    EXPECT_TRUE(stream->AtEndOfStream());
    EXPECT_EQ(errorOf([&] { stream->Read(30); }), 62);
    EXPECT_EQ(errorOf([&] { stream->ReadLine(); }), 62);
    stream->Close();
    EXPECT_EQ(world().readFile(at("prog.txt")), std::optional<std::string>(""));
}

// Without create, a missing file raises 53. A missing parent raises 76 with or without create, and
// a directory opened with create raises 70.
TEST_P(ServicesContract, OpenTextFileReportsWhatIsMissing) {
    world().makeDirectory(at("Folder"));
    const struct {
        const char* path;
        bool create;
        int error;
    } cases[] = {
        {"missing.txt", false, 53},
        {"nodir\\missing.txt", false, 76},
        {"nodir\\missing.txt", true, 76},
        {"Folder", true, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(errorOf([&] { services().OpenTextFile(at(c.path), ForReading, c.create, TristateFalse); }), c.error);
    }
    // The failed open without create did not make missing.txt.
    EXPECT_FALSE(services().FileExists(at("missing.txt")));
}

// Read(30) gives at most 30 characters and does not stop at line breaks. Forty characters come as
// 30, then the last 10, and a content of exactly 30 needs a single read before the end.
TEST_P(ServicesContract, ReadGivesUpToTheCharactersAsked) {
    const std::string forty = "Award Modular BIOS v4.51PG, An Energy St";
    const struct {
        std::string content;
        std::vector<std::string> reads;  // Read(30) after Read(30), until the end
    } cases[] = {
        {"Award", {"Award"}},
        {"AMI\r\nsecond line\r\n", {"AMI\r\nsecond line\r\n"}},
        {forty, {forty.substr(0, 30), forty.substr(30)}},
        {forty.substr(0, 30), {forty.substr(0, 30)}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const std::string path = at("BVersion" + std::to_string(row++) + ".txt");
        world().writeFile(path, c.content);
        auto stream = services().OpenTextFile(path, ForReading, true, TristateFalse);
        for (const auto& expected : c.reads) {
            // The stream is not at its end while a read still has characters to give.
            EXPECT_FALSE(stream->AtEndOfStream());
            EXPECT_EQ(stream->Read(30), expected);
        }
        EXPECT_TRUE(stream->AtEndOfStream());
        EXPECT_EQ(errorOf([&] { stream->Read(30); }), 62);
        stream->Close();
    }
}

// ReadLine drops each "\r\n". A leading break gives an empty first line, and a last line without a
// break comes whole; for example, "\r\nOK" reads as "" then "OK".
TEST_P(ServicesContract, ReadLineGivesEachLineWithoutItsBreak) {
    const struct {
        std::string content;
        std::vector<std::string> lines;
    } cases[] = {
        {"OK done\r\nsecond\r\n", {"OK done", "second"}},
        {"\r\nOK", {"", "OK"}},
        {"fail", {"fail"}},
    };
    int row = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        const std::string path = at("prog" + std::to_string(row++) + ".txt");
        world().writeFile(path, c.content);
        auto stream = services().OpenTextFile(path, ForReading, true, TristateFalse);
        for (const auto& expected : c.lines) EXPECT_EQ(stream->ReadLine(), expected);
        EXPECT_TRUE(stream->AtEndOfStream());
        EXPECT_EQ(errorOf([&] { stream->ReadLine(); }), 62);
        stream->Close();
    }
}

// An open stream does not block deletion: the forced delete raises nothing while the stream is
// open, and the file is gone after Close.
TEST_P(ServicesContract, AnOpenStreamDoesNotHoldOffDeletion) {
    world().writeFile(at("prog.txt"), "OK\r\n");
    auto stream = services().OpenTextFile(at("prog.txt"), ForReading, true, TristateFalse);
    EXPECT_EQ(stream->ReadLine(), "OK");

    EXPECT_EQ(errorOf([&] { services().DeleteFile(at("prog.txt"), true); }), 0);
    stream->Close();
    EXPECT_FALSE(services().FileExists(at("prog.txt")));
}

// ---- DeleteFile ----------------------------------------------------------------------------------

TEST_P(ServicesContract, DeleteFileRemovesReadOnlyFilesOnlyWhenForced) {
    // Only a read-only file without force raises 70; force removes read-only files, and hidden
    // ones go even without it.
    const struct {
        const char* name;
        Attributes attributes;
        bool force;
        int error;
    } cases[] = {
        {"plain.txt", {}, false, 0},
        {"plain2.txt", {}, true, 0},
        {"hidden.txt", {.hidden = true}, false, 0},
        {"readonly.txt", {.readOnly = true}, true, 0},
        {"readonly2.txt", {.readOnly = true}, false, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        world().writeFile(at(c.name), "BVersion");
        world().setAttributes(at(c.name), c.attributes);

        EXPECT_EQ(errorOf([&] { services().DeleteFile(at(c.name), c.force); }), c.error);
        // The file remains exactly in the row that raised.
        EXPECT_EQ(world().readFile(at(c.name)).has_value(), c.error != 0);
    }
}

// DeleteFile raises 53 for a missing file and for a directory; the same name in other letters
// deletes the stored file.
TEST_P(ServicesContract, DeleteFileOfAMissingFileRaises53) {
    world().writeFile(at("BVersion.txt"), "Award");
    world().makeDirectory(at("Folder"));

    EXPECT_EQ(errorOf([&] { services().DeleteFile(at("missing.txt"), true); }), 53);
    EXPECT_EQ(errorOf([&] { services().DeleteFile(at("Folder"), true); }), 53);
    EXPECT_EQ(errorOf([&] { services().DeleteFile(at("BVERSION.TXT"), true); }), 0);
    EXPECT_FALSE(world().readFile(at("BVersion.txt")));
}

// ---- starting programs ---------------------------------------------------------------------------

TEST_P(ServicesContract, ShellStartsWithoutWaitingAndGivesATaskId) {
    using Clock = std::chrono::steady_clock;
    // Both window styles are tried, each with its own marker name, so the two starts can be told
    // apart.
    const int styles[] = {platform::window_style::Hide, platform::window_style::NormalFocus};
    std::vector<double> ids;
    for (int style : styles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        const std::string marker = at("started" + std::to_string(style) + ".txt");
        const auto before = Clock::now();

        ids.push_back(services().Shell(world().delayedMarkerCommand(marker), style));

        // Shell must come back within a second, with a positive task id, before the program has
        // written its marker.
        EXPECT_LT(Clock::now() - before, std::chrono::milliseconds(1000));
        EXPECT_GT(ids.back(), 0);
        EXPECT_FALSE(services().FileExists(marker)) << "returned before the program got on";
    }
    EXPECT_NE(ids[0], ids[1]);

    // One watch on the scratch directory serves both markers. Each loop tests for the marker, then
    // sleeps up to 250 ms for a change, until a 30-second deadline that both markers share.
    const auto scratch = services().WatchDirectory(world().scratch());
    const auto deadline = Clock::now() + std::chrono::seconds(30);
    for (int style : styles) {
        SCOPED_TRACE(testing::Message() << "style " << style);
        const std::string marker = at("started" + std::to_string(style) + ".txt");
        while (!services().FileExists(marker) && Clock::now() < deadline) scratch->WaitForChange(250);
        // The marker holds the window style the program was started with, so this shows that Shell
        // passes each style through.
        EXPECT_EQ(world().readFile(marker), std::optional<std::string>(std::to_string(style)));
    }
}

// 53 comes for a missing program, whether bare or quoted with arguments. It also comes for a path
// through a missing directory, for a directory, and for an empty command line.
TEST_P(ServicesContract, ShellOfAProgramThatIsNotThereRaises53) {
    world().makeDirectory(at("Folder"));
    const std::string cases[] = {
        at("missing.exe"),
        "\"" + at("missing.exe") + "\" \"" + at("logo.bmp") + "\"",
        at("nodir\\recover.bat"),
        at("Folder"),
        "",
    };
    for (const auto& commandLine : cases) {
        SCOPED_TRACE(commandLine);
        EXPECT_EQ(errorOf([&] { services().Shell(commandLine, platform::window_style::NormalFocus); }), 53);
    }
}

// ---- waiting for a change in a directory ---------------------------------------------------------

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// How long a wait for a change lasts, at most `maxMs`.
milliseconds timeOfWait(platform::DirectoryWatch& watch, int maxMs) {
    // Measured on the steady clock, so a change of the wall clock cannot distort it.
    const auto start = Clock::now();
    watch.WaitForChange(maxMs);
    return std::chrono::duration_cast<milliseconds>(Clock::now() - start);
}

// Two kinds of change must wake a wait: a file appearing, and content written into an empty file.
TEST_P(ServicesContract, AWatchSeesWhatChangesAfterItBegan) {
    struct Case {
        const char* name;
        const char* before;  // the result file's content before the watch begins; nullptr: no file
        std::string after;   // what the script then writes
    };
    const Case cases[] = {
        {"a file made", nullptr, ""},
        {"content written into an empty file", "", "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own directory, so the first case's file is not there when the second
        // begins.
        const std::string utility = at(std::string("utility-") + (c.before ? "written" : "made"));
        world().makeDirectory(utility);
        if (c.before) world().writeFile(utility + "\\prog.txt", c.before);
        const auto watch = services().WatchDirectory(utility);

        world().writeFile(utility + "\\prog.txt", c.after);  // before the wait: not missed all the same

        // Under 5000 ms against a 20000 ms limit tells a wake-up by the change apart from a
        // timeout.
        EXPECT_LT(timeOfWait(*watch, 20000), milliseconds(5000)) << "woken by the change, long before its time";
    }
}

// Without any change the wait ends after its 300 ms, allowing a second more.
TEST_P(ServicesContract, AWaitWithoutAChangeLastsAtMostItsTime) {
    const auto watch = services().WatchDirectory(world().scratch());
    EXPECT_LT(timeOfWait(*watch, 300), milliseconds(300 + 1000));
}

// A watch may begin before its directory exists: neither the watch nor a wait on it raises. One
// wait after the directory appears takes it up, and a file written after that wakes the next wait.
TEST_P(ServicesContract, AWatchOnAMissingDirectoryIsNoErrorAndTakesItUpOnceItExists) {
    const std::string utility = at("later");
    std::unique_ptr<platform::DirectoryWatch> watch;
    EXPECT_EQ(errorOf([&] { watch = services().WatchDirectory(utility); }), 0);
    ASSERT_TRUE(watch);
    EXPECT_EQ(errorOf([&] { watch->WaitForChange(300); }), 0);

    world().makeDirectory(utility);
    watch->WaitForChange(300);  // takes the directory up
    world().writeFile(utility + "\\prog.txt", "OK");
    EXPECT_LT(timeOfWait(*watch, 20000), milliseconds(5000)) << "woken by the new file";
}

// ---- the file list -------------------------------------------------------------------------------

TEST_P(ServicesContract, ListFilesGivesOrdinaryFilesSortedIgnoringCase) {
    // ListFiles gives ordinary files, read-only ones included, sorted regardless of letter case:
    // "9.bmp" and "_u.bmp" come first, and "B.bmp" falls between "a.bmp" and "c.TXT". The
    // subdirectory and the hidden and system files are left out.
    const std::string pool = at("BmpDir");
    world().makeDirectory(pool);
    world().makeDirectory(pool + "\\Sub");
    const struct {
        const char* name;
        Attributes attributes;
    } files[] = {
        {"c.TXT", {}}, {"B.bmp", {}}, {"a.bmp", {}}, {"_u.bmp", {}}, {"r.bmp", {.readOnly = true}},
        {"h.bmp", {.hidden = true}}, {"s.bmp", {.system = true}}, {"9.bmp", {}},
    };
    for (const auto& f : files) {
        world().writeFile(pool + "\\" + f.name, "BM");
        world().setAttributes(pool + "\\" + f.name, f.attributes);
    }

    const std::vector<std::string> expected = {"9.bmp", "_u.bmp", "a.bmp", "B.bmp", "c.TXT", "r.bmp"};
    EXPECT_EQ(services().ListFiles(pool), expected);
    // A trailing backslash and other letters name the same directory.
    EXPECT_EQ(services().ListFiles(at("BMPDIR\\")), expected);
    EXPECT_EQ(services().ListFiles(pool + "\\Sub"), std::vector<std::string>{});
    EXPECT_EQ(errorOf([&] { services().ListFiles(at("missing")); }), 76);
    EXPECT_EQ(errorOf([&] { services().ListFiles(pool + "\\a.bmp"); }), 76) << "a file is no directory";
}

// ---- registry ------------------------------------------------------------------------------------

TEST_P(ServicesContract, RegistryReportsByResultTypeAndBytes) {
    using namespace platform::reg;
    // The stored text carries its terminating NUL, so its size is one more than the visible path.
    const std::string text = std::string("C:\\Windows\\msinfo32.exe") + '\0';
    const std::string number("\x78\x56\x34\x12", 4);
    world().setRegistryValue("PATH", REG_SZ, text);
    world().setRegistryValue("Count", REG_DWORD, number);

    Key key = 0;
    // Opening a missing subkey must fail, whatever error code it gives.
    EXPECT_NE(services().RegOpenKeyExA(world().registryRoot(), world().registryKey() + "\\missing", 0, KEY_QUERY_VALUE,
                                       key),
              ERROR_SUCCESS);
    ASSERT_EQ(services().RegOpenKeyExA(world().registryRoot(), world().registryKey(), 0, 0x2003F, key), ERROR_SUCCESS);
    EXPECT_NE(key, 0u);

    // A buffer exactly the size of the text with its NUL succeeds, and one byte smaller fails.
    // Value names ignore letter case, and a missing value fails. Type and bytes are checked only
    // for reads that succeed.
    const struct {
        const char* name;
        std::uint32_t buffer;
        bool read;
        std::uint32_t type;
        std::string bytes;
    } cases[] = {
        {"PATH", 1024, true, REG_SZ, text},
        {"path", 1024, true, REG_SZ, text},
        {"PATH", static_cast<std::uint32_t>(text.size()), true, REG_SZ, text},
        {"PATH", static_cast<std::uint32_t>(text.size() - 1), false, REG_SZ, ""},
        {"Count", 1024, true, REG_DWORD, number},
        {"missing", 1024, false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << c.buffer << " bytes");
        // Each read gets a fresh buffer of the row's size; size carries that capacity in and the
        // value's length out.
        std::string data(c.buffer, '\0');
        std::uint32_t size = c.buffer;
        std::uint32_t type = 0;
        const long result = services().RegQueryValueExA(key, c.name, type, data, size);
        EXPECT_EQ(result == ERROR_SUCCESS, c.read);
        if (c.read) {
            EXPECT_EQ(type, c.type);
            EXPECT_EQ(size, c.bytes.size()) << "a text's size counts its NUL";
            EXPECT_EQ(data.substr(0, size), c.bytes);
        }
    }

    // A key closes once: closing it again, or closing handle 0, fails.
    EXPECT_EQ(services().RegCloseKey(key), ERROR_SUCCESS);
    EXPECT_NE(services().RegCloseKey(key), ERROR_SUCCESS) << "closed already";
    EXPECT_NE(services().RegCloseKey(0), ERROR_SUCCESS);
}

// ---- pictures ------------------------------------------------------------------------------------

TEST_P(ServicesContract, LoadPictureLoadsBitmapsAndRefusesTheRest) {
    // A genuine 3 by 2 bitmap loads with its source path and size. A .bmp file holding text raises
    // 481, a missing file 53 and a directory 75.
    world().writeFile(at("logo.bmp"), bitmapFile(3, 2));
    world().writeFile(at("readme.bmp"), "Read readme.txt first.");
    world().makeDirectory(at("BmpDir"));

    const forms::Picture picture = services().LoadPicture(at("logo.bmp"));
    EXPECT_EQ(picture.source, at("logo.bmp"));
    EXPECT_EQ(picture.width, 3);
    EXPECT_EQ(picture.height, 2);

    const struct {
        const char* path;
        int error;
    } cases[] = {{"readme.bmp", 481}, {"missing.bmp", 53}, {"BmpDir\\", 75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(errorOf([&] { services().LoadPicture(at(c.path)); }), c.error);
    }
}

// ---- short names ---------------------------------------------------------------------------------

// A name that MS-DOS takes: one to eight characters, then at most a dot and one to three more,
// none of them a blank.
bool isEightDotThree(const std::string& name) {
    // The name splits at its first dot; any second dot stays in the extension and so fails it.
    const std::size_t dot = name.find('.');
    const std::string base = name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
    // For example, "PROG.TXT" passes, "a.b.c" fails on the dot in its extension, "name." on the
    // empty extension after its dot, and ".txt" on its empty base.
    return !base.empty() && base.size() <= 8 && extension.size() <= 3 && extension.find('.') == std::string::npos &&
           (dot == std::string::npos || !extension.empty()) && name.find(' ') == std::string::npos;
}

// Two long directory names that share their first characters each hold a long-named file. Their
// short paths must use 8.3 names, differ from each other and reach the same file, which is shown
// by reading its content back.
TEST_P(ServicesContract, ShortPathNameNamesEachLongNameByItsOwnEightDotThreeAlias) {
    world().makeDirectory(at("Bootcrest install one"));
    world().makeDirectory(at("Bootcrest install two"));
    world().writeFile(at("Bootcrest install one\\result file.text"), "one");
    world().writeFile(at("Bootcrest install two\\result file.text"), "two");
    world().makeDirectory(at("DOSNAME"));
    // The scratch directory's short form is the prefix every short path below it must start with.
    const std::string base = services().ShortPathName(world().scratch());
    ASSERT_FALSE(base.empty());

    EXPECT_EQ(services().ShortPathName(at("DOSNAME")), base + "\\DOSNAME") << "a short name stays as it is";
    const struct {
        const char* name;
        const char* content;
    } directories[] = {{"Bootcrest install one", "one"}, {"Bootcrest install two", "two"}};
    std::vector<std::string> aliases;
    for (const auto& [name, content] : directories) {
        SCOPED_TRACE(name);
        const std::string file = services().ShortPathName(at(std::string(name) + "\\result file.text"));
        ASSERT_EQ(file.compare(0, base.size() + 1, base + "\\"), 0) << file;
        // The directory alias lies between the base with its backslash and the last backslash.
        const std::string directory = file.substr(base.size() + 1, file.rfind('\\') - base.size() - 1);
        EXPECT_TRUE(isEightDotThree(directory)) << directory;
        EXPECT_TRUE(isEightDotThree(file.substr(file.rfind('\\') + 1))) << file;
        // Shortening the directory alone must give the alias it has within the file's path.
        EXPECT_EQ(services().ShortPathName(at(name)), base + "\\" + directory) << "the directory alone";
        auto stream = services().OpenTextFile(file, ForReading, false, TristateFalse);
        EXPECT_EQ(stream->ReadLine(), content) << "the short form names the same file";
        stream->Close();
        aliases.push_back(directory);
    }
    EXPECT_NE(aliases[0], aliases[1]) << "names alike in their first characters get aliases of their own";
}

TEST_P(ServicesContract, ShortPathNameOfAMissingPathIsEmpty) {
    // A missing path gives an empty string, not an error, at any depth.
    EXPECT_EQ(services().ShortPathName(at("not here")), "");
    EXPECT_EQ(services().ShortPathName(at("not here\\below")), "");
}

// ---- install directory ---------------------------------------------------------------------------

TEST_P(ServicesContract, AppPathIsAnExistingDirectoryWithoutTrailingBackslash) {
    // AppPath must be longer than a 3-character drive root such as "C:\", end without a backslash,
    // and name a directory that ListFiles can read.
    const std::string path = services().AppPath();
    ASSERT_GT(path.size(), 3u);
    EXPECT_NE(path.back(), '\\');
    EXPECT_EQ(errorOf([&] { services().ListFiles(path); }), 0);
}

}  // namespace
}  // namespace contract
