// Reading the BIOS vendor from SMBIOS tables and from a ROM image.
#include "vendor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Appends raw bytes, such as a structure's formatted fields.
void append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }

// This overload adds the NUL that closes one string of a string set.
void append(Bytes& out, const std::string& text) {
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

// One SMBIOS structure: formatted area (type, length, handle, then `fields`)
// followed by its string set.
Bytes structure(unsigned char type, const Bytes& fields, const std::vector<std::string>& strings) {
    // The length byte counts the 4 header bytes plus the fields; the two handle bytes are fixed
    // because the parser never reads them.
    Bytes out = {type, static_cast<unsigned char>(4 + fields.size()), 0x00, 0x01};
    append(out, fields);
    for (const std::string& s : strings) append(out, s);
    // An empty string set is still two NULs: this one and the final one below.
    if (strings.empty()) out.push_back(0);
    out.push_back(0);
    return out;
}

std::string vendor_of(const Bytes& table) { return smbios_bios_vendor(table.data(), table.size()); }

// A type 1 structure that the walk must step over; its four fields make its formatted area 8
// bytes.
const Bytes kSystem = structure(1, {1, 2, 3, 4}, {"Maker", "Board"});
const Bytes kEnd = structure(127, {}, {});

TEST(SmbiosVendor, TakesTheStringThatTheVendorFieldNames) {
    struct Case {
        const char* what;
        Bytes table;
        std::string vendor;
    };
    Bytes after_other = kSystem;
    // Fields {2, 1} give vendor number 2, so the second string is the vendor.
    append(after_other, structure(0, {2, 1}, {"1.0", "Award Software International, Inc."}));
    Bytes after_end = kEnd;
    // A type 0 structure placed after the end-of-table structure must never be reached.
    append(after_end, structure(0, {1}, {"Award"}));
    const std::vector<Case> cases = {
        {"first string", structure(0, {1, 2}, {"Award Software International, Inc.", "6.00PG"}),
         "Award Software International, Inc."},
        {"second string, after another structure", after_other, "Award Software International, Inc."},
        {"vendor kept as it is", structure(0, {1}, {"  American Megatrends Inc. "}),
         "  American Megatrends Inc. "},
        {"no vendor string (number 0)", structure(0, {0, 1}, {"1.0"}), ""},
        {"number past the string set", structure(0, {3}, {"a", "b"}), ""},
        {"empty string set", structure(0, {1}, {}), ""},
        {"formatted area without the vendor field", structure(0, {}, {"Award"}), ""},
        {"no type 0 before the end-of-table structure", after_end, ""},
        {"no type 0 at all", kSystem, ""},
        {"empty table", {}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(vendor_of(c.table), c.vendor) << c.what;
}

TEST(SmbiosVendor, TruncatedTablesGiveNothing) {
    const Bytes whole = structure(0, {1}, {"Award"});
    // Each prefix shorter than the whole structure lacks its double NUL or part of its header, so
    // each one gives an empty result.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_EQ(smbios_bios_vendor(whole.data(), size), "") << "first " << size << " bytes";
    Bytes bad_length = whole;
    bad_length[1] = 2;  // shorter than the 4-byte header
    EXPECT_EQ(vendor_of(bad_length), "");
}

TEST(RsmbVendor, ReadsTheTableLengthFromTheHeader) {
    const Bytes table = structure(0, {1}, {"Phoenix Technologies LTD"});
    // The parser does not check header bytes 0 to 3; the table is under 256 bytes, so byte 4 alone
    // carries its length.
    Bytes data = {0, 2, 4, 0, static_cast<unsigned char>(table.size()), 0, 0, 0};
    append(data, table);
    EXPECT_EQ(rsmb_bios_vendor(data.data(), data.size()), "Phoenix Technologies LTD");

    Bytes short_length = data;
    // Three bytes short drops the final letter and both closing NULs, so no end of the string set
    // is found.
    short_length[4] = static_cast<unsigned char>(table.size() - 3);  // cuts the string set
    EXPECT_EQ(rsmb_bios_vendor(short_length.data(), short_length.size()), "");

    Bytes long_length = data;
    // The parser caps the length at the buffer, so the vendor is still found.
    long_length[5] = 1;  // claims 256 more bytes than the buffer holds
    EXPECT_EQ(rsmb_bios_vendor(long_length.data(), long_length.size()), "Phoenix Technologies LTD");

    // Seven bytes cannot hold the 8-byte header.
    EXPECT_EQ(rsmb_bios_vendor(data.data(), 7), "");
}

TEST(RomVendor, FindsTheVendorTextInTheImage) {
    struct Case {
        const char* what;
        std::string rom;
        std::string vendor;
    };
    // Bytes of 0xFF are not printable, so the vendor text never runs on into the filler.
    const std::string filler(300, '\xff');
    // In the second case the Phoenix name comes first in the image, yet Award is searched for
    // first, and its match stops at the carriage return; in the fourth case the 5 letters of Award
    // plus 59 x's reach the 64-character cap.
    const std::vector<Case> cases = {
        {"Award text up to the next control byte",
         filler + std::string("Award Modular BIOS v4.51PG\0rest", 31) + filler, "Award Modular BIOS v4.51PG"},
        {"Award wins over an earlier Phoenix name",
         "Phoenix Technologies" + filler + "Phoenix - AwardBIOS v6.00PG\r\n", "AwardBIOS v6.00PG"},
        {"other vendor", filler + "American Megatrends Inc.\x01", "American Megatrends Inc."},
        {"text is cut at 64 characters", "Award" + std::string(100, 'x'), "Award" + std::string(59, 'x')},
        {"name at the very end", filler + "Phoenix", "Phoenix"},
        {"no known name", filler + "SystemSoft BIOS", ""},
        {"other letter case is not the name", "AWARD BIOS award", ""},
    };
    for (const Case& c : cases) {
        // The text is passed on as unsigned bytes, the type the ROM search takes.
        const auto* rom = reinterpret_cast<const unsigned char*>(c.rom.data());
        EXPECT_EQ(rom_bios_vendor(rom, c.rom.size()), c.vendor) << c.what;
    }
}

}  // namespace
