/*
 * Provides the screen and window queries of the skinned windows: copying screen pixels into a
 * DibSection, setting layered-window alpha, finding desktop or monitor rectangles and testing the
 * system version. The monitor and layered-window calls go through pointers resolved once from
 * user32 by User32(). Each caller checks its pointer and, when it is null, falls back to the
 * single-screen answer or to false.
 */
#include "skin/draw/win/screen.h"

#include <algorithm>

#include "win/gdi.h"

namespace vemora::skin {
namespace {

// Each pointer stays null when user32 does not export the function.
struct Functions {
    using MonitorFromWindowFn = HMONITOR(WINAPI*)(HWND, DWORD);
    using MonitorFromPointFn = HMONITOR(WINAPI*)(POINT, DWORD);
    using GetMonitorInfoFn = BOOL(WINAPI*)(HMONITOR, LPMONITORINFO);
    using SetLayeredWindowAttributesFn = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);
    MonitorFromWindowFn monitorFromWindow = nullptr;
    MonitorFromPointFn monitorFromPoint = nullptr;
    GetMonitorInfoFn getMonitorInfo = nullptr;
    SetLayeredWindowAttributesFn setLayeredWindowAttributes = nullptr;
};

// Looked up once: older systems lack the monitor and layered-window functions, and the
// program must still start there.
const Functions& User32() {
    // The lambda runs once, on first use, under the language's thread-safe static initialisation;
    // GetModuleHandleW finds user32 without loading it, and this file links user32 functions
    // directly, so the module is present.
    static const Functions functions = [] {
        Functions f;
        if (HMODULE user32 = GetModuleHandleW(L"user32.dll")) {
            f.monitorFromWindow = reinterpret_cast<Functions::MonitorFromWindowFn>(
                reinterpret_cast<void*>(GetProcAddress(user32, "MonitorFromWindow")));
            f.monitorFromPoint = reinterpret_cast<Functions::MonitorFromPointFn>(
                reinterpret_cast<void*>(GetProcAddress(user32, "MonitorFromPoint")));
            f.getMonitorInfo = reinterpret_cast<Functions::GetMonitorInfoFn>(
                reinterpret_cast<void*>(GetProcAddress(user32, "GetMonitorInfoW")));
            f.setLayeredWindowAttributes = reinterpret_cast<Functions::SetLayeredWindowAttributesFn>(
                reinterpret_cast<void*>(GetProcAddress(user32, "SetLayeredWindowAttributes")));
        }
        return f;
    }();
    return functions;
}

Rect FromRECT(const RECT& r) {
    return Rect{r.left, r.top, r.right, r.bottom};
}

}  // namespace

void CopyScreenArea(int x, int y, const DibSection& bitmap) {
    if (bitmap.IsEmpty()) return;
    const win::ClientDc screen;
    if (!screen) return;
    BitBlt(bitmap.Dc(), 0, 0, bitmap.Width(), bitmap.Height(), screen.get(), x, y, SRCCOPY);
}

bool SetWindowAlpha(HWND window, int alpha) {
    const auto set = User32().setLayeredWindowAttributes;
    // Alpha is clamped first, so 300 becomes 255 and -5 becomes 0; the zero colour key has no
    // effect because only LWA_ALPHA is passed.
    return set && set(window, 0, BYTE(std::clamp(alpha, 0, 255)), LWA_ALPHA) != 0;
}

Rect GetDesktopArea(bool workArea) {
    RECT r{};
    if (workArea && SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0)) return FromRECT(r);
    // Without the flag, or when the work-area query fails, the primary screen's full size at the
    // origin is returned.
    return Rect{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

Rect GetMonitorArea(HWND window, bool workArea) {
    const Functions& f = User32();
    // With one monitor the desktop answer is used directly; MONITOR_DEFAULTTONEAREST lets a window
    // that is off every screen still yield a monitor, and cbSize must be set before GetMonitorInfo
    // fills the structure.
    if (GetSystemMetrics(SM_CMONITORS) > 1 && f.monitorFromWindow && f.getMonitorInfo) {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        if (HMONITOR monitor = f.monitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
            monitor && f.getMonitorInfo(monitor, &info)) {
            return FromRECT(workArea ? info.rcWork : info.rcMonitor);
        }
    }
    return GetDesktopArea(workArea);
}

Rect GetMonitorAreaAt(Point p, bool workArea) {
    const Functions& f = User32();
    // Same path as GetMonitorArea, keyed by a screen point; a point outside every monitor maps to
    // the nearest one.
    if (GetSystemMetrics(SM_CMONITORS) > 1 && f.monitorFromPoint && f.getMonitorInfo) {
        MONITORINFO info{};
        info.cbSize = sizeof(info);
        if (HMONITOR monitor = f.monitorFromPoint(POINT{p.x, p.y}, MONITOR_DEFAULTTONEAREST);
            monitor && f.getMonitorInfo(monitor, &info)) {
            return FromRECT(workArea ? info.rcWork : info.rcMonitor);
        }
    }
    return GetDesktopArea(workArea);
}

bool IsWindowsXPVersion(DWORD version) {
    // The low word holds the major version in its low byte and the minor in its high byte, so a
    // low word of 0x0105 reads as 5.1 and passes.
    return LOBYTE(LOWORD(version)) == 5 && HIBYTE(LOWORD(version)) == 1;
}

bool IsWindows2000FamilyVersion(DWORD version) {
    const BYTE major = LOBYTE(LOWORD(version)), minor = HIBYTE(LOWORD(version));
    // Versions 5.0, 5.1 and 5.2 pass; 4.0 and 6.0 fail.
    return major == 5 && minor <= 2;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
bool IsWindowsXP() {
    return IsWindowsXPVersion(GetVersion());
}

bool IsWindows2000Family() {
    return IsWindows2000FamilyVersion(GetVersion());
}
#pragma GCC diagnostic pop

}  // namespace vemora::skin
