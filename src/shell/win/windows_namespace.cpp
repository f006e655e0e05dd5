/*
 * Adapts the Windows shell to the ShellFolder, ShellEnum and ShellNamespace interfaces.
 * WindowsFolder forwards each call to one IShellFolder: IdLists reach it as PIDLs through Pidl,
 * text is widened on the way in and narrowed on the way out, and returned PIDLs are held in
 * ShellIdList owners while they are turned into IdLists. WindowsEnum yields one item per Next.
 * Before listing, EnumObjects probes a file-system folder with FindFirstFileEx, so an unreadable
 * folder fails instead of looking empty. WindowsNamespace supplies the desktop folder, path and
 * icon lookups, error-mode control and the shell version, through one process-wide instance.
 */
#include "shell/win/windows_namespace.h"

#include <shellapi.h>
#include <shlwapi.h>

#include "win/error_text.h"
#include "win/handles.h"
#include "win/text.h"

namespace vemora::shell {
namespace {

using vemora::win::Narrow;
using vemora::win::Widen;

// OwnerWindow carries the window handle as an opaque value; this casts it back.
HWND Hwnd(OwnerWindow owner) {
    return reinterpret_cast<HWND>(owner);
}

class WindowsEnum : public ShellEnum {
  public:
    explicit WindowsEnum(win::ComPtr<IEnumIDList> items) : items_(std::move(items)) {}
    // A success that fetched nothing, or fetched a null id list, becomes kFalse; otherwise item is
    // set only on S_OK and hr passes through unchanged, as with S_FALSE at the end of the list.
    HResult Next(IdList& item) override {
        win::ShellIdList pidl;
        ULONG fetched = 0;
        const HRESULT hr = items_->Next(1, pidl.Put(), &fetched);
        if (hr == S_OK && (fetched == 0 || !pidl.get())) return kFalse;
        if (hr == S_OK) item = IdList::FromRaw(pidl.get());
        return hr;
    }

  private:
    win::ComPtr<IEnumIDList> items_;
};

// The three forms a display name comes back in.
std::string FromStrRet(STRRET& value, LPCITEMIDLIST item) {
    // WSTR text is allocated by the folder and freed here after conversion; OFFSET text is ANSI
    // text uOffset bytes into the item's own id list; CSTR text sits in the inline buffer and is
    // read up to MAX_PATH characters; any other type gives an empty string.
    switch (value.uType) {
        case STRRET_WSTR: {
            std::string text = value.pOleStr ? Narrow(value.pOleStr) : std::string();
            CoTaskMemFree(value.pOleStr);
            return text;
        }
        case STRRET_OFFSET:
            return vemora::win::FromAnsi(reinterpret_cast<const char*>(item) + value.uOffset);
        case STRRET_CSTR:
            return vemora::win::FromAnsi(std::string(value.cStr, strnlen(value.cStr, MAX_PATH)));
    }
    return {};
}

// The failure of listing a file-system folder's directory, or S_OK when it can be listed
// (or is no file-system folder). Wine's shell enumerates a folder it cannot read (a drive
// whose medium or target is missing) as an empty one; the tree must not take that for a
// folder without subfolders.
HRESULT ListingFailure(IShellFolder& folder) {
    // A folder whose path cannot be learned counts as no file-system folder and is left for
    // EnumObjects to list.
    win::ComPtr<IPersistFolder2> persist;
    if (FAILED(folder.QueryInterface(IID_IPersistFolder2, persist.PutVoid())) || !persist) return S_OK;
    win::ShellIdList self;
    if (FAILED(persist->GetCurFolder(self.Put())) || !self.get()) return S_OK;
    wchar_t path[MAX_PATH] = {};
    if (!SHGetPathFromIDListW(self.get(), path) || !path[0]) return S_OK;
    std::wstring pattern = path;
    // Builds a search for every entry: "C:\Data" becomes "C:\Data\*", and a path that already ends
    // in a backslash gets only the star.
    if (pattern.back() != L'\\') pattern.push_back(L'\\');
    pattern.push_back(L'*');
    WIN32_FIND_DATAW data{};
    const vemora::win::UniqueFind find(
        FindFirstFileExW(pattern.c_str(), FindExInfoStandard, &data, FindExSearchNameMatch, nullptr, 0));
    if (find) return S_OK;
    const DWORD error = GetLastError();
    // A readable folder with no entries reports file-not-found or no-more-files and counts as
    // listable; any other error, such as access denied, becomes its HRESULT.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_NO_MORE_FILES ? S_OK : HRESULT_FROM_WIN32(error);
}

}  // namespace

HResult WindowsFolder::BindToObject(const IdList& relative, std::shared_ptr<ShellFolder>& folder) {
    win::ComPtr<IShellFolder> bound;
    const HRESULT hr = folder_->BindToObject(Pidl(relative), nullptr, IID_IShellFolder, bound.PutVoid());
    if (SUCCEEDED(hr) && bound) folder = std::make_shared<WindowsFolder>(std::move(bound));
    // A success that left folder empty becomes E_FAIL, so success always comes with a folder.
    return SUCCEEDED(hr) && !folder ? E_FAIL : hr;
}

HResult WindowsFolder::EnumObjects(OwnerWindow owner, std::uint32_t flags,
                                   std::unique_ptr<ShellEnum>& items) {
    if (const HRESULT failure = ListingFailure(*folder_.get()); FAILED(failure)) return failure;
    win::ComPtr<IEnumIDList> list;
    const HRESULT hr = folder_->EnumObjects(Hwnd(owner), flags, list.Put());
    // Some folders answer S_FALSE without an enumerator (a drive without a medium).
    if (hr != S_OK || !list) return FAILED(hr) ? hr : E_FAIL;
    items = std::make_unique<WindowsEnum>(std::move(list));
    return S_OK;
}

HResult WindowsFolder::GetAttributesOf(const IdList& relative, std::uint32_t& mask) {
    LPCITEMIDLIST items[] = {Pidl(relative)};
    // mask goes in as the attributes asked for and comes back as those the item has, and only on
    // success.
    SFGAOF attributes = mask;
    const HRESULT hr = folder_->GetAttributesOf(1, items, &attributes);
    if (SUCCEEDED(hr)) mask = attributes;
    return hr;
}

HResult WindowsFolder::GetDisplayNameOf(const IdList& relative, std::uint32_t mode, std::string& name) {
    STRRET value{};
    HRESULT hr = folder_->GetDisplayNameOf(Pidl(relative), mode, &value);
    // On failure the call is repeated with value reset and its type preset to STRRET_CSTR; the
    // second result decides.
    if (FAILED(hr)) {
        value = {};
        value.uType = STRRET_CSTR;
        hr = folder_->GetDisplayNameOf(Pidl(relative), mode, &value);
    }
    // The item's id list goes along because STRRET_OFFSET text lies inside it.
    if (SUCCEEDED(hr)) name = FromStrRet(value, Pidl(relative));
    return hr;
}

HResult WindowsFolder::CompareIDs(const IdList& a, const IdList& b, int& result) {
    const HRESULT hr = folder_->CompareIDs(0, Pidl(a), Pidl(b));
    // The ordering is in the low 16 bits of the code, read as a signed short: a code of 0xFFFF
    // gives -1, meaning a sorts before b.
    if (SUCCEEDED(hr)) result = static_cast<short>(HRESULT_CODE(hr));
    return hr;
}

HResult WindowsFolder::ParseDisplayName(OwnerWindow owner, const std::string& name, IdList& relative) {
    std::wstring wide = Widen(name);
    win::ShellIdList pidl;
    ULONG eaten = 0;
    const HRESULT hr =
        folder_->ParseDisplayName(Hwnd(owner), nullptr, wide.data(), &eaten, pidl.Put(), nullptr);
    if (SUCCEEDED(hr) && pidl.get()) relative = IdList::FromRaw(pidl.get());
    // A success without an id list becomes E_FAIL; relative changes only when an id list came
    // back.
    return SUCCEEDED(hr) && !pidl.get() ? E_FAIL : hr;
}

HResult WindowsFolder::SetNameOf(OwnerWindow owner, const IdList& relative, const std::string& name,
                                 IdList& renamed) {
    std::wstring wide = Widen(name);
    // Names longer than MAX_PATH characters are cut to MAX_PATH.
    if (wide.size() > MAX_PATH) wide.resize(MAX_PATH);
    win::ShellIdList pidl;
    const HRESULT hr =
        folder_->SetNameOf(Hwnd(owner), Pidl(relative), wide.c_str(), SHGDN_INFOLDER, pidl.Put());
    // renamed is reset to an empty IdList whenever no new id list comes back, including on
    // failure.
    renamed = pidl.get() ? IdList::FromRaw(pidl.get()) : IdList();
    return hr;
}

std::shared_ptr<ShellFolder> WindowsNamespace::Desktop() {
    // Not cached: a process-long pointer would outlive the COM apartment it came from.
    win::ComPtr<IShellFolder> desktop;
    if (FAILED(SHGetDesktopFolder(desktop.Put())) || !desktop) return nullptr;
    return std::make_shared<WindowsFolder>(std::move(desktop));
}

std::string WindowsNamespace::PathFromIdList(const IdList& absolute) {
    wchar_t path[MAX_PATH] = {};
    const IdList list = CopyIdList(absolute);
    // Gives an empty string when the item has no file-system path.
    return SHGetPathFromIDListW(Pidl(list), path) ? Narrow(path) : std::string();
}

HResult WindowsFolder::Revalidate() {
    // SFGAO_VALIDATE with no items asks the folder to check its cached items again; the result
    // passes straight through.
    SFGAOF attributes = SFGAO_VALIDATE;
    return folder_->GetAttributesOf(0, nullptr, &attributes);
}

HResult WindowsNamespace::SpecialFolderLocation(int csidl, IdList& absolute) {
    win::ShellIdList pidl;
    const HRESULT hr = SHGetSpecialFolderLocation(nullptr, csidl, pidl.Put());
    // A success without an id list gives IdList::Empty rather than leaving absolute unchanged.
    if (SUCCEEDED(hr)) absolute = pidl.get() ? IdList::FromRaw(pidl.get()) : IdList::Empty();
    return hr;
}

int WindowsNamespace::SysIconIndex(const IdList& absolute, bool open) {
    const IdList list = CopyIdList(absolute);
    SHFILEINFOW info{};
    const UINT flags = SHGFI_PIDL | SHGFI_SYSICONINDEX | SHGFI_SMALLICON | (open ? SHGFI_OPENICON : 0);
    // SHGetFileInfo returns 0 on failure, and icon index 0 is then used.
    if (!SHGetFileInfoW(reinterpret_cast<LPCWSTR>(Pidl(list)), 0, &info, sizeof(info), flags)) return 0;
    return info.iIcon;
}

int WindowsNamespace::ShellMajorVersion() {
    // -1 means not yet asked, so the lookup runs once; it falls back to 4 when shell32 is not
    // loaded, lacks DllGetVersion or the call fails.
    if (shellMajor_ < 0) {
        shellMajor_ = 4;
        if (HMODULE shell = GetModuleHandleW(L"shell32.dll")) {
            using GetVersion = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
            if (auto get = reinterpret_cast<GetVersion>(
                    reinterpret_cast<void*>(GetProcAddress(shell, "DllGetVersion")))) {
                DLLVERSIONINFO info{sizeof(info)};
                if (SUCCEEDED(get(&info))) shellMajor_ = static_cast<int>(info.dwMajorVersion);
            }
        }
    }
    return shellMajor_;
}

bool WindowsNamespace::SuppressCriticalErrors(bool suppress) {
    // SetErrorMode can be read only by setting it, so it is set to 0, then the old mode is set
    // again with the one flag changed; the return value tells whether suppression was on before,
    // so a caller can restore it.
    const UINT old = SetErrorMode(0);
    SetErrorMode(suppress ? old | SEM_FAILCRITICALERRORS : old & ~SEM_FAILCRITICALERRORS);
    return old & SEM_FAILCRITICALERRORS;
}

std::string WindowsNamespace::ErrorText(HResult code) {
    return vemora::win::SystemErrorText(static_cast<DWORD>(code));
}

std::uint32_t WindowsNamespace::MakeDirectory(const std::string& path) {
    // Returns 0 on success, otherwise the Win32 error code.
    return CreateDirectoryW(Widen(path).c_str(), nullptr) ? 0 : GetLastError();
}

std::string WindowsNamespace::CurrentDirectory() {
    wchar_t path[MAX_PATH] = {};
    // A current directory longer than the buffer is not written, so the zeroed buffer gives an
    // empty string.
    GetCurrentDirectoryW(MAX_PATH, path);
    return Narrow(path);
}

WindowsNamespace& SystemNamespace() {
    // Built on the first call and shared by every later one.
    static WindowsNamespace ns;
    return ns;
}

HIMAGELIST SystemImageList(bool small) {
    // The shell's own list already carries its shared (1) and shortcut (2) overlays; adding
    // icons to it from outside puts its small and large lists out of step (Wine then draws
    // every item with the wrong picture), so nothing is added here.
    SHFILEINFOW info{};
    const UINT flags = SHGFI_SYSICONINDEX | (small ? SHGFI_SMALLICON : 0);
    // A query for a drive path returns the shared list; when that fails, the empty id list is
    // asked for with SHGFI_PIDL.
    if (auto list = reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L"C:\\", 0, &info, sizeof(info), flags))) {
        return list;
    }
    const IdList desktop = IdList::Empty();
    return reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(reinterpret_cast<LPCWSTR>(Pidl(desktop)), 0, &info, sizeof(info), flags | SHGFI_PIDL));
}

}  // namespace vemora::shell
