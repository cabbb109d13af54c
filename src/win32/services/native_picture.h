#pragma once
// What a forms::Picture loaded from a file carries for the view: its `native` member points to a
// const NativePicture, which owns the handle and destroys it with the last copy of the picture.
//
//     auto* native = static_cast<const win32::NativePicture*>(picture.native.get());
//
// Exactly one of the two handles is set.
#include <windows.h>

namespace win32 {

struct NativePicture {
    HBITMAP bitmap = nullptr;  // a DIB section (LR_CREATEDIBSECTION)
    HICON icon = nullptr;

    NativePicture() = default;
    NativePicture(const NativePicture&) = delete;
    NativePicture& operator=(const NativePicture&) = delete;
    ~NativePicture() {
        if (bitmap) DeleteObject(bitmap);
        if (icon) DestroyIcon(icon);
    }
};

}  // namespace win32
