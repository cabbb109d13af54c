// biosprobe: prints the BIOS vendor for proj0000.bat, which writes it to the
// probe result file BVersion.txt.
//
// Where the system offers its SMBIOS tables (GetSystemFirmwareTable, looked
// up at run time because Windows 95/98 lack it), the vendor is the BIOS
// Information structure's vendor string. Otherwise a 32-bit build running on
// Windows 95/98 reads the BIOS ROM segment F000:0000..F000:FFFF, which those
// systems map at linear address 0xF0000 for 32-bit programs. Without either
// the text is "Unknown BIOS vendor".
//
// The text goes to standard output as it is, without a line end: the script
// ends the line, so the result file is never empty even when this program
// cannot run. The exit code is 0.
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vendor.h"

namespace {

using GetSystemFirmwareTableFn = UINT(WINAPI*)(DWORD, DWORD, PVOID, DWORD);

std::string firmware_table_vendor() {
    HMODULE kernel32 = GetModuleHandleA("kernel32.dll");
    if (!kernel32) return {};
    auto get_table = reinterpret_cast<GetSystemFirmwareTableFn>(
        reinterpret_cast<void*>(GetProcAddress(kernel32, "GetSystemFirmwareTable")));
    if (!get_table) return {};
    const DWORD rsmb = 'R' << 24 | 'S' << 16 | 'M' << 8 | 'B';
    const UINT size = get_table(rsmb, 0, nullptr, 0);
    if (size == 0) return {};
    std::vector<unsigned char> data(size);
    const UINT got = get_table(rsmb, 0, data.data(), size);
    if (got == 0 || got > size) return {};
    return rsmb_bios_vendor(data.data(), got);
}

#if defined(__i386__) || defined(_M_IX86)
std::string rom_vendor_on_windows_9x() {
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    if (!GetVersionExA(&version) || version.dwPlatformId != VER_PLATFORM_WIN32_WINDOWS) return {};
    const auto* rom = reinterpret_cast<const unsigned char*>(0xF0000);
    const std::size_t rom_size = 0x10000;
    if (IsBadReadPtr(rom, rom_size)) return {};
    return rom_bios_vendor(rom, rom_size);
}
#endif

}  // namespace

int main() {
    std::string vendor = firmware_table_vendor();
#if defined(__i386__) || defined(_M_IX86)
    if (vendor.empty()) vendor = rom_vendor_on_windows_9x();
#endif
    if (vendor.empty()) vendor = "Unknown BIOS vendor";
    std::fwrite(vendor.data(), 1, vendor.size(), stdout);
    return 0;
}
