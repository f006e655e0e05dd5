#include "win/system_library.h"

#include <string>

namespace vemora::win {
namespace {

// SetDefaultDllDirectories and the LOAD_LIBRARY_SEARCH_* flags came to Windows 7 with an update;
// AddDllDirectory is the documented sign that the flags are understood.
bool SearchFlagsSupported() {
    static const bool supported = [] {
        const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
        return kernel && GetProcAddress(kernel, "AddDllDirectory");
    }();
    return supported;
}

}  // namespace

bool RestrictDllSearch() {
    SetDllDirectoryW(L"");  // the current directory leaves the search, on every system
    const HMODULE kernel = GetModuleHandleW(L"kernel32.dll");
    if (!kernel) return false;
    if (const auto safeSearch = reinterpret_cast<BOOL(WINAPI*)(DWORD)>(
            reinterpret_cast<void*>(GetProcAddress(kernel, "SetSearchPathMode")))) {
        // SearchPath (used by the shell for bare program names) looks in the current directory last.
        safeSearch(BASE_SEARCH_PATH_ENABLE_SAFE_SEARCHMODE | BASE_SEARCH_PATH_PERMANENT);
    }
    const auto setDefault = reinterpret_cast<BOOL(WINAPI*)(DWORD)>(
        reinterpret_cast<void*>(GetProcAddress(kernel, "SetDefaultDllDirectories")));
    return setDefault && setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32) != FALSE;
}

HMODULE LoadSystemLibrary(const wchar_t* name) {
    if (SearchFlagsSupported()) return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Without the flags, a full path is the only way to name the system folder.
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return nullptr;
    const std::wstring path = std::wstring(folder, length) + L"\\" + name;
    return LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace vemora::win
