// RAII owners for the Win32 handles the program holds. Copies are deleted, moves allowed.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <utility>

namespace vemora::win {

// Owns one value of T and closes it through Traits::Close while it holds a valid one. Traits
// supplies the empty value and the validity test, so one template serves handle kinds whose
// failure values differ. A moved-from owner is left empty and closes nothing.
template <typename T, typename Traits>
class UniqueResource {
  public:
    UniqueResource() = default;
    explicit UniqueResource(T value) : value_(value) {}
    // Takes the other's value through release, which leaves the other holding Traits::Invalid(),
    // so only one destructor ever closes the handle.
    UniqueResource(UniqueResource&& other) noexcept : value_(other.release()) {}
    // reset closes the value held now before taking the other's, so assigning over a live handle
    // does not leak it.
    UniqueResource& operator=(UniqueResource&& other) noexcept {
        reset(other.release());
        return *this;
    }
    UniqueResource(const UniqueResource&) = delete;
    UniqueResource& operator=(const UniqueResource&) = delete;
    ~UniqueResource() { reset(); }

    // Hands out the raw value and keeps ownership; the caller must not close it.
    T get() const { return value_; }
    // True only when Traits::IsValid accepts the value. For kernel and file handles, both null and
    // INVALID_HANDLE_VALUE read as false.
    explicit operator bool() const { return Traits::IsValid(value_); }
    // Gives up ownership: returns the value and leaves the empty value behind, so closing it
    // becomes the caller's job.
    T release() { return std::exchange(value_, Traits::Invalid()); }
    // Only a valid old value is closed. The new value is stored as given, valid or not, so
    // resetting to a failed handle leaves an owner that tests false.
    void reset(T value = Traits::Invalid()) {
        if (Traits::IsValid(value_)) Traits::Close(value_);
        value_ = value;
    }

  private:
    T value_ = Traits::Invalid();
};

// The empty value is null, but IsValid also refuses INVALID_HANDLE_VALUE, so an owner handed
// either failure value never calls CloseHandle.
struct KernelHandleTraits {  // handles whose failure value is null (ports, events, mutexes, threads)
    static HANDLE Invalid() { return nullptr; }
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};
// Closes and tests the same way as kernel handles, but starts empty as INVALID_HANDLE_VALUE, the
// value CreateFile reports on failure.
struct FileHandleTraits {  // CreateFile: INVALID_HANDLE_VALUE on failure
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE h) { return h != nullptr && h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { CloseHandle(h); }
};
// Find handles are closed with FindClose rather than CloseHandle. Only INVALID_HANDLE_VALUE counts
// as empty.
struct FindHandleTraits {
    static HANDLE Invalid() { return INVALID_HANDLE_VALUE; }
    static bool IsValid(HANDLE h) { return h != INVALID_HANDLE_VALUE; }
    static void Close(HANDLE h) { FindClose(h); }
};
// Parameterised on the handle type, so fonts, bitmaps and brushes each keep their own type while
// all of them are freed with DeleteObject.
template <typename G>
struct GdiObjectTraits {
    static G Invalid() { return nullptr; }
    static bool IsValid(G h) { return h != nullptr; }
    static void Close(G h) { DeleteObject(h); }
};
struct IconTraits {
    static HICON Invalid() { return nullptr; }
    static bool IsValid(HICON h) { return h != nullptr; }
    static void Close(HICON h) { DestroyIcon(h); }
};
struct MenuTraits {
    static HMENU Invalid() { return nullptr; }
    static bool IsValid(HMENU h) { return h != nullptr; }
    static void Close(HMENU h) { DestroyMenu(h); }
};
struct ImageListTraits {
    static HIMAGELIST Invalid() { return nullptr; }
    static bool IsValid(HIMAGELIST h) { return h != nullptr; }
    static void Close(HIMAGELIST h) { ImageList_Destroy(h); }
};
// Closing a device notification means unregistering it.
struct DeviceNotifyTraits {
    static HDEVNOTIFY Invalid() { return nullptr; }
    static bool IsValid(HDEVNOTIFY h) { return h != nullptr; }
    static void Close(HDEVNOTIFY h) { UnregisterDeviceNotification(h); }
};
// FreeLibrary releases this owner's reference to the module.
struct ModuleTraits {
    static HMODULE Invalid() { return nullptr; }
    static bool IsValid(HMODULE h) { return h != nullptr; }
    static void Close(HMODULE h) { FreeLibrary(h); }
};

using UniqueHandle = UniqueResource<HANDLE, KernelHandleTraits>;
using UniqueFile = UniqueResource<HANDLE, FileHandleTraits>;
using UniqueDeviceNotify = UniqueResource<HDEVNOTIFY, DeviceNotifyTraits>;
using UniqueFind = UniqueResource<HANDLE, FindHandleTraits>;
using UniqueFont = UniqueResource<HFONT, GdiObjectTraits<HFONT>>;
using UniqueBitmap = UniqueResource<HBITMAP, GdiObjectTraits<HBITMAP>>;
using UniqueBrush = UniqueResource<HBRUSH, GdiObjectTraits<HBRUSH>>;
using UniqueIcon = UniqueResource<HICON, IconTraits>;
using UniqueMenu = UniqueResource<HMENU, MenuTraits>;
using UniqueImageList = UniqueResource<HIMAGELIST, ImageListTraits>;
using UniqueModule = UniqueResource<HMODULE, ModuleTraits>;

}  // namespace vemora::win
