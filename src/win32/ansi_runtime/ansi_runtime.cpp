// The three Unicode kernel functions that the static runtime libraries call, answered with the
// ANSI functions. Windows 95/98 export CreateSemaphoreW, GetModuleHandleW and LoadLibraryW only
// as stubs that fail; libgcc's thread support creates its semaphores with the first, the C
// runtime's look-ups of optional msvcrt.dll entry points use the other two. With these the
// 32-bit program imports no Unicode function and the calls work on every Windows.
//
// The runtime calls them through their import pointers (__imp__Name@bytes). Defining those
// pointers here, in an object that is always linked, keeps the linker from taking the kernel32
// import entries at all.
#include <windows.h>

namespace {

// A module or object name in the ANSI code page. False when it does not fit or cannot be
// converted; the caller then fails the way the real function fails on a bad name.
bool toAnsi(LPCWSTR name, char (&out)[MAX_PATH]) {
    return WideCharToMultiByte(CP_ACP, 0, name, -1, out, MAX_PATH, nullptr, nullptr) != 0;
}

HMODULE WINAPI getModuleHandleW(LPCWSTR name) {
    if (!name) return GetModuleHandleA(nullptr);
    char ansi[MAX_PATH];
    if (!toAnsi(name, ansi)) return nullptr;
    return GetModuleHandleA(ansi);
}

HMODULE WINAPI loadLibraryW(LPCWSTR name) {
    char ansi[MAX_PATH];
    if (!name || !toAnsi(name, ansi)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return LoadLibraryA(ansi);
}

HANDLE WINAPI createSemaphoreW(LPSECURITY_ATTRIBUTES security, LONG initial, LONG maximum, LPCWSTR name) {
    if (!name) return CreateSemaphoreA(security, initial, maximum, nullptr);
    char ansi[MAX_PATH];
    if (!toAnsi(name, ansi)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return CreateSemaphoreA(security, initial, maximum, ansi);
}

}  // namespace

// The import pointers, under the names that 32-bit stdcall imports have.
extern "C" {
extern decltype(&getModuleHandleW) const ansiGetModuleHandleW __asm__("__imp__GetModuleHandleW@4");
extern decltype(&loadLibraryW) const ansiLoadLibraryW __asm__("__imp__LoadLibraryW@4");
extern decltype(&createSemaphoreW) const ansiCreateSemaphoreW __asm__("__imp__CreateSemaphoreW@16");
decltype(&getModuleHandleW) const ansiGetModuleHandleW = getModuleHandleW;
decltype(&loadLibraryW) const ansiLoadLibraryW = loadLibraryW;
decltype(&createSemaphoreW) const ansiCreateSemaphoreW = createSemaphoreW;
}
