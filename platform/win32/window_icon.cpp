/*
 * Finds the program's icon by enumerating its icon groups once, and keeps the handle for later
 * calls.
 */
#include "window_icon.h"

namespace forms::win32 {

namespace {

BOOL CALLBACK TakeFirst(HMODULE module, LPCWSTR /*type*/, LPWSTR name, LONG_PTR found) {
    *reinterpret_cast<HICON*>(found) = LoadIconW(module, name);
    return FALSE; // the first one is the program's icon
}

} // namespace

HICON ApplicationIcon() {
    static const HICON icon = [] {
        HICON found = nullptr;
        // Stopping at the first icon makes this return FALSE even then, so found is tested
        // instead.
        EnumResourceNamesW(GetModuleHandleW(nullptr), RT_GROUP_ICON, &TakeFirst,
                           reinterpret_cast<LONG_PTR>(&found));
        return found != nullptr ? found : LoadIconW(nullptr, IDI_APPLICATION);
    }();
    return icon;
}

} // namespace forms::win32
