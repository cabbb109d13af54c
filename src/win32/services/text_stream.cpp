/*
 * Reads a file through its handle in blocks of up to 4096 bytes kept in buffer_, with pos_ at the
 * next unread character. fill drops what has been read before appending a block, and Read,
 * ReadLine and AtEndOfStream all refill through it.
 */
#include "text_stream.h"

#include <windows.h>

#include "forms/runtime_error.h"

namespace win32 {

Win32TextStream::~Win32TextStream() { Close(); }

void Win32TextStream::Close() {
    if (file_) CloseHandle(file_);
    file_ = nullptr;
}

bool Win32TextStream::fill() {
    if (!file_) return false;
    if (pos_ > 0) {
        buffer_.erase(0, pos_);
        pos_ = 0;
    }
    char block[4096];
    DWORD got = 0;
    if (!ReadFile(file_, block, sizeof block, &got, nullptr) || got == 0) return false;
    buffer_.append(block, got);
    return true;
}

bool Win32TextStream::AtEndOfStream() { return available() == 0 && !fill(); }

// Can return fewer than asked when the file ends: asking for 10 with 4 left gives 4.
std::string Win32TextStream::Read(int characters) {
    if (characters <= 0) throw forms::err::InvalidProcedureCall();
    if (AtEndOfStream()) throw forms::err::InputPastEndOfFile();
    const auto wanted = static_cast<std::size_t>(characters);
    while (available() < wanted && fill()) {
    }
    std::string text = buffer_.substr(pos_, wanted);
    pos_ += text.size();
    return text;
}

// A line ends at LF, and a CR just before it is dropped; searched skips text already scanned; a
// last line without LF is returned whole.
std::string Win32TextStream::ReadLine() {
    if (AtEndOfStream()) throw forms::err::InputPastEndOfFile();
    std::size_t searched = 0;
    for (;;) {
        const std::size_t lf = buffer_.find('\n', pos_ + searched);
        if (lf != std::string::npos) {
            std::string line = buffer_.substr(pos_, lf - pos_);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            pos_ = lf + 1;
            return line;
        }
        searched = available();
        if (!fill()) break;
    }
    std::string line = buffer_.substr(pos_);
    pos_ = buffer_.size();
    return line;
}

}  // namespace win32
