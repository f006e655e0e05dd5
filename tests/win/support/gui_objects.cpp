#include "support/gui_objects.h"

namespace vemora::test {
namespace {

// Both tables index their slots by the low word of a handle; higher slots do not exist.
constexpr UINT_PTR kSlots = 0x10000;

HANDLE Slot(UINT_PTR value) {
    return reinterpret_cast<HANDLE>(value);
}

// Wine numbers its USER slots from 0x20 in steps of two, and takes the odd value after each
// for the same slot; Windows gives every low word a slot of its own.
bool UnderWine() {
    static const bool wine = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
    return wine;
}

}  // namespace

DWORD ProbeGdiObjects() {
    DWORD count = 0;
    for (UINT_PTR slot = 1; slot < kSlots; ++slot) count += GetObjectType(Slot(slot)) != 0;
    return count;
}

// Windows by enumeration (asking each possible handle would cost a trip to Wine's server per
// empty slot), menus by their slots, which stay within the process.
namespace {

BOOL CALLBACK CountChild(HWND, LPARAM count) {
    ++*reinterpret_cast<DWORD*>(count);
    return TRUE;
}

void CountWithChildren(HWND hwnd, DWORD& count) {
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != GetCurrentProcessId()) return;
    ++count;
    EnumChildWindows(hwnd, &CountChild, reinterpret_cast<LPARAM>(&count));
}

BOOL CALLBACK CountTopLevel(HWND hwnd, LPARAM count) {
    CountWithChildren(hwnd, *reinterpret_cast<DWORD*>(count));
    return TRUE;
}

}  // namespace

DWORD ProbeUserObjects() {
    DWORD count = 0;
    EnumWindows(&CountTopLevel, reinterpret_cast<LPARAM>(&count));
    for (HWND h = FindWindowExW(HWND_MESSAGE, nullptr, nullptr, nullptr); h;
         h = FindWindowExW(HWND_MESSAGE, h, nullptr, nullptr)) {
        CountWithChildren(h, count);
    }
    const UINT_PTR first = UnderWine() ? 0x20 : 1, step = UnderWine() ? 2 : 1;
    for (UINT_PTR slot = first; slot < kSlots; slot += step)
        count += IsMenu(static_cast<HMENU>(Slot(slot))) != 0;
    return count;
}

GuiObjects CountGuiObjects() {
    GuiObjects counts;
    counts.gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (counts.gdi == 0) counts.gdi = ProbeGdiObjects();
    counts.user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    if (counts.user == 0) counts.user = ProbeUserObjects();
    return counts;
}

}  // namespace vemora::test
