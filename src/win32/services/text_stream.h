#pragma once
// A text file open for reading through a system file handle, read in ASCII: one byte is one
// character. Lines end with CR LF or a bare LF.
#include "platform/services.h"

namespace win32 {

class Win32TextStream final : public platform::TextStream {
public:
    // Takes ownership of `file` (a HANDLE opened for reading).
    explicit Win32TextStream(void* file) : file_(file) {}
    ~Win32TextStream() override;
    Win32TextStream(const Win32TextStream&) = delete;
    Win32TextStream& operator=(const Win32TextStream&) = delete;

    std::string Read(int characters) override;
    std::string ReadLine() override;
    bool AtEndOfStream() override;
    void Close() override;

private:
    // Appends the next block of the file to the buffer; false at the end of the file.
    bool fill();
    std::size_t available() const { return buffer_.size() - pos_; }

    void* file_;
    std::string buffer_;
    std::size_t pos_ = 0;
};

}  // namespace win32
