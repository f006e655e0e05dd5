// Scoped device contexts, selections, pens and fonts: every device context the program takes
// is given back, and every object it selects is deselected, by the owner that took it.
#pragma once

#include <windows.h>

#include <string>

#include "win/handles.h"

namespace vemora::win {

// A device context taken by GetDC or GetWindowDC, given back by ReleaseDC.
class ScopedDc {
  public:
    ~ScopedDc() {
        if (dc_) ReleaseDC(window_, dc_);
    }
    ScopedDc(const ScopedDc&) = delete;
    ScopedDc& operator=(const ScopedDc&) = delete;

    HDC get() const { return dc_; }
    explicit operator bool() const { return dc_ != nullptr; }

  protected:
    ScopedDc(HWND window, HDC dc) : window_(window), dc_(dc) {}

  private:
    HWND window_;
    HDC dc_;
};

// A window's client area, or the screen for a null window.
class ClientDc : public ScopedDc {
  public:
    explicit ClientDc(HWND window = nullptr) : ScopedDc(window, GetDC(window)) {}
};

// The whole window, its frame included.
class WindowDc : public ScopedDc {
  public:
    explicit WindowDc(HWND window) : ScopedDc(window, GetWindowDC(window)) {}
};

// CreateCompatibleDC and DeleteDC.
struct MemoryDcTraits {
    static HDC Invalid() { return nullptr; }
    static bool IsValid(HDC h) { return h != nullptr; }
    static void Close(HDC h) { DeleteDC(h); }
};
using UniqueMemoryDc = UniqueResource<HDC, MemoryDcTraits>;
// A memory device context like the given one; like the screen for null.
inline UniqueMemoryDc CreateMemoryDc(HDC like = nullptr) {
    return UniqueMemoryDc(CreateCompatibleDC(like));
}

// Selects an object into a device context and selects the previous one back at the end of
// the scope, so the object can be deleted afterwards. A null object selects nothing.
class ScopedSelect {
  public:
    ScopedSelect(HDC dc, HGDIOBJ object) : dc_(dc), previous_(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect() {
        if (previous_) SelectObject(dc_, previous_);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

  private:
    HDC dc_;
    HGDIOBJ previous_;
};

using UniquePen = UniqueResource<HPEN, GdiObjectTraits<HPEN>>;

// The screen's logical pixels per inch, vertically.
int ScreenDpi();

// What a font is made of; a height below zero is the character height in pixels.
struct FontLook {
    std::wstring face;
    int height = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    BYTE charSet = DEFAULT_CHARSET;
};
UniqueFont MakeFont(const FontLook& look);

// The fonts the user chose for the system's own menus, messages and status bars.
enum class SystemFont { kMenu, kMessage, kStatus };
UniqueFont MakeSystemFont(SystemFont which);

}  // namespace vemora::win
