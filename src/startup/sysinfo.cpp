// The About box's System Info button: finds the system-information program through the registry
// and starts it.
#include <vector>

#include "forms/app.h"
#include "frm_about.h"

namespace startup {

namespace {

using platform::reg::Key;

// Read control with query value, set value, create sub-key, enumerate sub-keys, notify and
// create link.
constexpr std::uint32_t kKeyAccess = 0x2003F;
constexpr std::uint32_t kBufferSize = 1024;

const char* const kUnavailable = "System Information Is Unavailable At This Time";

// The bytes taken from the last to the first as one unsigned number, written in decimal.
std::string decimalOfBytesLastFirst(const std::string& bytes) {
    std::vector<unsigned> digits{0};  // least significant first
    for (auto it = bytes.rbegin(); it != bytes.rend(); ++it) {
        unsigned carry = static_cast<unsigned char>(*it);
        for (unsigned& digit : digits) {
            const unsigned v = digit * 256 + carry;
            digit = v % 10;
            carry = v / 10;
        }
        for (; carry != 0; carry /= 10) digits.push_back(carry % 10);
    }
    std::string text;
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) text += static_cast<char>('0' + *it);
    return text;
}

}  // namespace

void frmAbout::StartSysInfo() {
    auto& os = platform::services();
    try {
        std::string sysInfoPath;
        if (GetKeyValue(platform::reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH",
                        sysInfoPath)) {
            os.Shell(sysInfoPath, platform::window_style::NormalFocus);
            return;
        }
        if (GetKeyValue(platform::reg::HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO",
                        sysInfoPath) &&
            !os.Dir(sysInfoPath + "\\MSINFO32.EXE").empty()) {
            sysInfoPath += "\\MSINFO32.EXE";
            os.Shell(sysInfoPath, platform::window_style::NormalFocus);
            return;
        }
    } catch (const forms::RuntimeError&) {
        // Every failure of the lookups, the search and the start ends in the one message below.
    }
    app().MsgBox(kUnavailable, forms::mb::OKOnly);
}

bool frmAbout::GetKeyValue(const Key& KeyRoot, const std::string& KeyName, const std::string& SubKeyRef,
                           std::string& KeyVal) {
    auto& os = platform::services();
    Key hKey = 0;
    bool found = false;
    std::string data(kBufferSize, '\0');
    std::uint32_t size = kBufferSize;
    std::uint32_t type = 0;
    if (os.RegOpenKeyExA(KeyRoot, KeyName, 0, kKeyAccess, hKey) != platform::reg::ERROR_SUCCESS ||
        os.RegQueryValueExA(hKey, SubKeyRef, type, data, size) != platform::reg::ERROR_SUCCESS) {
        KeyVal.clear();
    } else if (size == 0) {
        os.RegCloseKey(hKey);
        throw forms::err::InvalidProcedureCall();
    } else {
        std::string text = data.substr(0, size);
        if (text.back() == '\0') text.pop_back();
        if (type == platform::reg::REG_SZ) KeyVal = text;
        else if (type == platform::reg::REG_DWORD) KeyVal = decimalOfBytesLastFirst(text);
        // Any other type leaves KeyVal as it was, and counts as read.
        found = true;
    }
    // Also after a failed open, when no key is open; the result does not matter.
    os.RegCloseKey(hKey);
    return found;
}

}  // namespace startup
