#pragma once
// The run-time error a failed file call shows, from the system's error code.
#include <windows.h>

#include "forms/runtime_error.h"

namespace win32 {

inline forms::RuntimeError fileError(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND: return forms::err::FileNotFound();
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME: return forms::err::PathNotFound();
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT: return forms::err::PermissionDenied();
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS: return forms::err::FileAlreadyExists();
        default: return forms::err::PathFileAccessError();
    }
}

}  // namespace win32
