// BIOS vendor from the firmware's own data: the SMBIOS structure table that
// Windows hands out, and the BIOS ROM image. Pure functions over byte buffers.
#pragma once

#include <cstddef>
#include <string>

// Vendor string of the first BIOS Information structure (SMBIOS type 0) in an
// SMBIOS structure table; empty when there is none, it names no vendor, or the
// table ends before the structure does.
std::string smbios_bios_vendor(const unsigned char* table, std::size_t size);

// The same for the buffer that GetSystemFirmwareTable('RSMB', ...) fills: an
// 8-byte header (calling method, major and minor version, DMI revision, table
// length as a little-endian 32-bit number) followed by the structure table.
std::string rsmb_bios_vendor(const unsigned char* data, std::size_t size);

// Vendor text in a BIOS ROM image: the printable text that starts at the
// first known vendor name. "Award" is looked for before the others, since
// later Award BIOSes also carry a "Phoenix" name. Empty when none occurs.
std::string rom_bios_vendor(const unsigned char* rom, std::size_t size);
