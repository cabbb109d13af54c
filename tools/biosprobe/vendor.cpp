/*
 * Reads BIOS vendor text from raw firmware bytes. rsmb_bios_vendor checks the 8-byte header, takes
 * the table length from it and passes the table to smbios_bios_vendor. That function steps from
 * structure to structure; at the first type 0, nth_string picks the string that the vendor field
 * numbers. rom_bios_vendor works apart from these and searches a ROM image for fixed names. Any
 * failure gives an empty string.
 */
#include "vendor.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr unsigned char kBiosInformation = 0;
constexpr unsigned char kEndOfTable = 127;
constexpr std::size_t kVendorField = 4;  // offset of the vendor string number in type 0
constexpr std::size_t kRsmbHeader = 8;
constexpr std::size_t kMaxRomText = 64;

// The n-th (1-based) string of a structure's string set, which runs from
// `strings` up to and including `end`, the NUL that closes the last string.
std::string nth_string(const unsigned char* strings, const unsigned char* end, unsigned n) {
    const unsigned char* p = strings;
    // Numbering starts at 1, so vendor number 0 never matches; an empty string set, whose first
    // byte is already the closing NUL, ends the loop at once.
    for (unsigned i = 1; p < end && *p != 0; ++i) {
        const unsigned char* nul = std::find(p, end, 0);
        if (i == n) return std::string(p, nul);
        p = nul + 1;
    }
    return {};
}

}  // namespace

std::string smbios_bios_vendor(const unsigned char* table, std::size_t size) {
    std::size_t pos = 0;
    while (pos + 4 <= size) {
        const unsigned char type = table[pos];
        const std::size_t length = table[pos + 1];
        // A length under 4 cannot hold type, length and handle, and a formatted area that runs
        // past the buffer cannot be read.
        if (length < 4 || pos + length > size) return {};
        // The string set follows the formatted area and ends with two NULs.
        std::size_t end = pos + length;
        while (end + 1 < size && !(table[end] == 0 && table[end + 1] == 0)) ++end;
        // No double NUL before the buffer ends means the string set is cut off.
        if (end + 1 >= size) return {};
        if (type == kBiosInformation) {
            // The vendor number sits at offset 4, so the formatted area needs at least 5 bytes.
            if (length <= kVendorField) return {};
            return nth_string(table + pos + length, table + end, table[pos + kVendorField]);
        }
        if (type == kEndOfTable) return {};
        pos = end + 2;
    }
    return {};
}

std::string rsmb_bios_vendor(const unsigned char* data, std::size_t size) {
    if (size < kRsmbHeader) return {};
    // Little-endian length; the top byte is widened first so that a value of 0x80 or more is not
    // shifted into the sign bit of int.
    const std::size_t length = data[4] | data[5] << 8 | data[6] << 16 |
                               static_cast<std::size_t>(data[7]) << 24;
    // A length beyond the buffer is cut to what the buffer holds; a shorter one hides the rest of
    // the buffer.
    return smbios_bios_vendor(data + kRsmbHeader, std::min(length, size - kRsmbHeader));
}

std::string rom_bios_vendor(const unsigned char* rom, std::size_t size) {
    static const char* const kVendors[] = {"Award", "American Megatrends", "Phoenix"};
    for (const char* name : kVendors) {
        const unsigned char* end = rom + size;
        const unsigned char* hit = std::search(rom, end, name, name + std::strlen(name));
        if (hit == end) continue;
        const unsigned char* stop = hit;
        while (stop < end && *stop >= 0x20 && *stop < 0x7f &&
               static_cast<std::size_t>(stop - hit) < kMaxRomText)
            ++stop;
        return std::string(hit, stop);
    }
    return {};
}
