// What the end-to-end tests share: starting Vemora.exe, finding its windows, reading its list
// from outside and running commands on the Linux host.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "win/gdi.h"
#include "win/handles.h"
#include "win/text.h"

#include "support/test_dir.h"

namespace vemora::e2e {

extern std::wstring g_exe;  // the Vemora.exe under test

inline constexpr DWORD kTimeoutMs = 20000;
inline const std::wstring kMainCaption = vemora::win::Widen("Vemora V2.8(目录监视专家)");

inline bool WaitFor(const std::function<bool()>& done, DWORD timeoutMs = kTimeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        Sleep(50);
    }
    return true;
}

inline std::wstring TextOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

struct WindowQuery {
    DWORD pid;
    const std::wstring* caption;
    std::vector<HWND> found;
};

inline BOOL CALLBACK CollectWindow(HWND hwnd, LPARAM lp) {
    auto& query = *reinterpret_cast<WindowQuery*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    if ((query.pid == 0 || owner == query.pid) && IsWindowVisible(hwnd) && TextOf(hwnd) == *query.caption) {
        query.found.push_back(hwnd);
    }
    return TRUE;
}

// Visible top-level windows of a process (any process when pid is 0) with this caption.
inline std::vector<HWND> TopLevelWindows(DWORD pid, const std::wstring& caption) {
    WindowQuery query{pid, &caption, {}};
    EnumWindows(&CollectWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// The message box of a process: its caption and the text of its message.
inline HWND FindMessageBox(DWORD pid, const std::wstring& caption, const std::wstring& text) {
    for (HWND box : TopLevelWindows(pid, caption)) {
        wchar_t className[32] = {};
        GetClassNameW(box, className, 32);
        if (std::wstring(className) == L"#32770" && TextOf(GetDlgItem(box, 0xFFFF)) == text) return box;
    }
    return nullptr;
}

class Process {
  public:
    explicit Process(const std::wstring& exe, const std::wstring& arguments = L"") {
        STARTUPINFOW startup{sizeof(startup)};
        std::wstring commandLine = L"\"" + exe + L"\"" + (arguments.empty() ? L"" : L" " + arguments);
        PROCESS_INFORMATION info{};
        if (CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &info)) {
            process_.reset(info.hProcess);
            CloseHandle(info.hThread);
            pid_ = info.dwProcessId;
        }
    }
    ~Process() {
        if (Running() && TerminateProcess(process_.get(), 1)) WaitForExit(5000);  // its files can go
    }
    DWORD pid() const { return pid_; }
    bool Running() const { return process_ && WaitForSingleObject(process_.get(), 0) == WAIT_TIMEOUT; }
    bool WaitForExit(DWORD ms = kTimeoutMs) const {
        return WaitForSingleObject(process_.get(), ms) == WAIT_OBJECT_0;
    }

  private:
    vemora::win::UniqueHandle process_;
    DWORD pid_ = 0;
};

inline HWND WaitForMainWindow(const Process& app) {
    HWND main = nullptr;
    WaitFor([&] {
        const auto windows = TopLevelWindows(app.pid(), kMainCaption);
        main = windows.empty() ? nullptr : windows.front();
        return main != nullptr;
    });
    return main;
}

// The mouse and keyboard of the X display Wine draws on: xdotool, run as a Unix program
// through a shell that leaves a mark when it is done (Wine does not wait for Unix programs).
inline bool RunUnix(const std::string& shellCommand) {
    static int calls = 0;
    const std::string mark =
        "/tmp/vemora-e2e-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++calls) + ".done";
    std::wstring commandLine =
        win::Widen("start.exe /unix /bin/sh -c \"" + shellCommand + "; touch " + mark + "\"");
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION info{};
    // Wine now and then refuses a start while another process of the test is ending: try again.
    bool started = false;
    for (int attempt = 0; attempt < 5 && !started; ++attempt) {
        started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                                 nullptr, nullptr, &startup, &info);
        if (!started) {
            fprintf(stderr, "starting xdotool failed (error %lu)\n", GetLastError());
            Sleep(200);
        }
    }
    if (!started) return false;
    CloseHandle(info.hProcess);
    CloseHandle(info.hThread);
    const std::wstring markFile = L"Z:" + win::Widen(mark);
    const bool done =
        WaitFor([&] { return GetFileAttributesW(markFile.c_str()) != INVALID_FILE_ATTRIBUTES; });
    DeleteFileW(markFile.c_str());
    return done;
}

inline bool Xdotool(const std::string& arguments) {
    return RunUnix("xdotool " + arguments);
}

inline bool ClickAt(POINT screen, int button = 1) {
    return Xdotool("mousemove " + std::to_string(screen.x) + " " + std::to_string(screen.y) + " click " +
                   std::to_string(button));
}

using WindowTest = std::function<bool(HWND, const std::wstring& className)>;

struct TestedWindowQuery {
    DWORD pid;
    const WindowTest& test;
    HWND found = nullptr;
};

inline BOOL CALLBACK MatchVisibleWindow(HWND hwnd, LPARAM lp) {
    auto& query = *reinterpret_cast<TestedWindowQuery*>(lp);
    DWORD owner = 0;
    GetWindowThreadProcessId(hwnd, &owner);
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    if (owner != query.pid || !IsWindowVisible(hwnd) || !query.test(hwnd, name)) return TRUE;
    query.found = hwnd;
    return FALSE;
}

// The first visible top-level window of the process whose handle and class pass the test, or null.
inline HWND FindVisibleWindow(DWORD pid, const WindowTest& test) {
    TestedWindowQuery query{pid, test};
    EnumWindows(&MatchVisibleWindow, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// A visible top-level window of the process with this class, or null.
inline HWND VisibleWindowOfClass(DWORD pid, const wchar_t* className) {
    return FindVisibleWindow(pid, [&](HWND, const std::wstring& name) { return name == className; });
}

inline COLORREF ScreenColor(POINT p) {
    return GetPixel(win::ClientDc().get(), p.x, p.y);
}

inline void Press(HWND box, int button) {
    PostMessageW(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

// Memory in another process, for the list and header messages that pass pointers.
class RemoteBlock {
  public:
    RemoteBlock(DWORD pid, size_t size)
        : process_(OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, pid)),
          size_(size) {
        at_ = process_ ? VirtualAllocEx(process_.get(), nullptr, size, MEM_COMMIT, PAGE_READWRITE) : nullptr;
    }
    ~RemoteBlock() {
        if (at_) VirtualFreeEx(process_.get(), at_, 0, MEM_RELEASE);
    }
    char* at() const { return static_cast<char*>(at_); }
    void Write(const void* data, size_t size, size_t offset = 0) const {
        WriteProcessMemory(process_.get(), at() + offset, data, size, nullptr);
    }
    void Read(void* data, size_t size, size_t offset = 0) const {
        ReadProcessMemory(process_.get(), at() + offset, data, size, nullptr);
    }

  private:
    vemora::win::UniqueHandle process_;
    size_t size_;
    void* at_ = nullptr;
};

// The event list of a running Vemora, read through its own messages.
class RemoteList {
  public:
    RemoteList(DWORD pid, HWND main)
        : list_(FindWindowExW(main, nullptr, WC_LISTVIEWW, nullptr)),
          header_(reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0))),
          block_(pid, 4096) {}
    HWND list() const { return list_; }
    int Count() const { return static_cast<int>(SendMessageW(list_, LVM_GETITEMCOUNT, 0, 0)); }
    std::string Text(int row, int column) const {
        struct Request {
            LVITEMW item;
            wchar_t text[260];
        } request{};
        request.item.iSubItem = column;
        request.item.cchTextMax = 260;
        request.item.pszText = reinterpret_cast<wchar_t*>(block_.at() + offsetof(Request, text));
        block_.Write(&request, sizeof(request));
        SendMessageW(list_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(block_.at()));
        block_.Read(&request, sizeof(request));
        request.text[259] = 0;
        return vemora::win::Narrow(request.text);
    }
    int SortFlags(int column) const {
        HDITEMW item{};
        item.mask = HDI_FORMAT;
        block_.Write(&item, sizeof(item));
        SendMessageW(header_, HDM_GETITEMW, column, reinterpret_cast<LPARAM>(block_.at()));
        block_.Read(&item, sizeof(item));
        return item.fmt & (HDF_SORTUP | HDF_SORTDOWN);
    }
    RECT HeaderItemOnScreen(int column) const {
        RECT r{};
        block_.Write(&r, sizeof(r));
        SendMessageW(header_, HDM_GETITEMRECT, column, reinterpret_cast<LPARAM>(block_.at()));
        block_.Read(&r, sizeof(r));
        MapWindowPoints(header_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    RECT RowOnScreen(int row) const {
        RECT r{};
        r.left = LVIR_BOUNDS;
        block_.Write(&r, sizeof(r));
        SendMessageW(list_, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(block_.at()));
        block_.Read(&r, sizeof(r));
        MapWindowPoints(list_, nullptr, reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // A second click on the same header within the double-click time is a double click, which the
    // header reports as such and not as a click: wait it out, as a user clicking twice to reverse does.
    bool ClickHeader(int column) {
        const ULONGLONG sinceLast = GetTickCount64() - lastClickTick_;
        if (column == lastClickColumn_ && sinceLast <= GetDoubleClickTime()) {
            Sleep(static_cast<DWORD>(GetDoubleClickTime() - sinceLast + 50));
        }
        const RECT r = HeaderItemOnScreen(column);
        const bool clicked = ClickAt({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        lastClickColumn_ = column;
        lastClickTick_ = GetTickCount64();
        return clicked;
    }

  private:
    HWND list_;
    HWND header_;
    RemoteBlock block_;
    int lastClickColumn_ = -1;
    ULONGLONG lastClickTick_ = 0;
};

// Whether the process shows a popup menu (the system's menu window class).
inline bool MenuShown(DWORD pid) {
    HWND menu = nullptr;
    while ((menu = FindWindowExW(nullptr, menu, L"#32768", nullptr)) != nullptr) {
        DWORD owner = 0;
        GetWindowThreadProcessId(menu, &owner);
        if (owner == pid && IsWindowVisible(menu)) return true;
    }
    return false;
}

// Pixels of the button-shadow colour on screen inside a header item's content: the arrow.
// A log in the event line format (GBK), as Save writes it, in the test's own folder (runs at
// the same time never share a file).
inline std::wstring WriteLog(const vemora::test::TestDir& dir, const std::string& name,
                             const std::vector<std::string>& lines) {
    const std::wstring path = vemora::win::Widen(dir / name);
    std::string text;
    for (const std::string& line : lines) text += vemora::win::ToAnsi(line) + "\r\n";
    vemora::win::UniqueFile file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    WriteFile(file.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    return path;
}

// Right-click on the list, 打开(&O) from its menu, the path typed into the file dialog.
inline void OpenThroughTheMenu(const Process& app, const RemoteList& list, POINT at,
                               const std::wstring& path) {
    ASSERT_TRUE(ClickAt(at, 3));
    ASSERT_TRUE(WaitFor([&] { return MenuShown(app.pid()); })) << "no popup menu";
    ASSERT_TRUE(Xdotool("key o"));
    HWND dialog = nullptr;
    ASSERT_TRUE(WaitFor([&] {
        dialog = nullptr;
        for (HWND w : TopLevelWindows(app.pid(), vemora::win::Widen("打开"))) dialog = w;
        return dialog != nullptr;
    })) << "no file dialog";
    SetForegroundWindow(dialog);
    ASSERT_TRUE(Xdotool("type --delay 5 '" + vemora::win::Narrow(path) + "'"));
    ASSERT_TRUE(Xdotool("key Return"));
    // The list takes clicks once the dialog is gone and the main window active again.
    ASSERT_TRUE(WaitFor([&] { return !IsWindow(dialog); })) << "the file dialog stays open";
    (void)list;
}

// A log opened through the menu of the list's empty area, below its rows.
inline void OpenIntoTheList(const Process& app, const RemoteList& list, const std::wstring& path) {
    RECT client{};
    GetClientRect(list.list(), &client);
    POINT empty{client.right / 2, client.bottom - 10};
    ClientToScreen(list.list(), &empty);
    OpenThroughTheMenu(app, list, empty, path);
}

inline POINT Centre(const RECT& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

inline constexpr int kTime = 1, kType = 2, kAction = 3, kName = 4;

struct ClassTextQuery {
    const wchar_t* className;
    std::wstring text;  // empty: any
    HWND found = nullptr;
};

inline BOOL CALLBACK FindChildOfClass(HWND hwnd, LPARAM lp) {
    auto& query = *reinterpret_cast<ClassTextQuery*>(lp);
    wchar_t className[64] = {};
    GetClassNameW(hwnd, className, 64);
    if (_wcsicmp(className, query.className) == 0 && (query.text.empty() || TextOf(hwnd) == query.text)) {
        query.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

inline HWND FindChild(HWND parent, const wchar_t* className, const std::string& text = {}) {
    ClassTextQuery query{className, vemora::win::Widen(text)};
    EnumChildWindows(parent, &FindChildOfClass, reinterpret_cast<LPARAM>(&query));
    return query.found;
}

// Starts a shell command on the Linux host (Wine starts Unix programs).
inline bool RunOnLinux(const std::string& command) {
    std::wstring commandLine = L"sh -c \"" + vemora::win::Widen(command) + L"\"";
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION info{};
    if (!CreateProcessW(L"Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info)) {
        ADD_FAILURE() << "cannot start /bin/sh: " << GetLastError();
        return false;
    }
    // Wine gives a Unix program no process to wait for: what it changes is awaited instead.
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
    return true;
}

inline std::string UnixPath(const std::wstring& windowsPath) {  // Z:\tmp\x -> /tmp/x
    std::string path = vemora::win::Narrow(windowsPath.substr(2));
    for (char& c : path) c = c == '\\' ? '/' : c;
    return path;
}

inline std::string ReadAll(const std::wstring& path) {
    vemora::win::UniqueFile file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                             nullptr, OPEN_EXISTING, 0, nullptr));
    std::string bytes;
    char chunk[4096];
    DWORD read = 0;
    while (file && ReadFile(file.get(), chunk, sizeof(chunk), &read, nullptr) && read > 0)
        bytes.append(chunk, read);
    return bytes;
}

inline std::wstring TodaysLogName() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    wchar_t name[16] = {};
    swprintf(name, 16, L"%04u%02u%02u.log", now.wYear, now.wMonth, now.wDay);
    return name;
}

// Vemora from a folder of its own, watching a fresh folder; the caller's checks run on it.
struct WatchingApp {
    vemora::test::TestDir home{vemora::test::TestDir::Under::kLinuxTmp};
    vemora::test::TestDir watched{vemora::test::TestDir::Under::kLinuxTmp};
    std::unique_ptr<Process> app;
    HWND main = nullptr, path = nullptr, start = nullptr, stop = nullptr, list = nullptr,
         folderButton = nullptr;

    bool Launch() {
        const std::wstring exe = vemora::win::Widen(home.path()) + L"\\Vemora.exe";
        if (!CopyFileW(g_exe.c_str(), exe.c_str(), FALSE)) return false;
        app = std::make_unique<Process>(exe);
        main = WaitForMainWindow(*app);
        if (!main) return false;
        path = FindChild(main, L"Edit");
        start = FindChild(main, L"TspSkinButton", "开始");
        stop = FindChild(main, L"TspSkinButton", "停止");
        list = FindChild(main, L"SysListView32");
        // The folder button is the skinned button without a caption.
        for (HWND button = nullptr;
             (button = FindWindowExW(GetParent(start), button, L"TspSkinButton", nullptr));) {
            if (TextOf(button).empty()) folderButton = button;
        }
        return path && start && stop && list && folderButton;
    }
    void SetPath(const std::string& text) const {
        const std::wstring wide = vemora::win::Widen(text);
        SendMessageW(path, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    std::wstring PathText() const {
        wchar_t buffer[MAX_PATH] = {};
        SendMessageTimeoutW(path, WM_GETTEXT, MAX_PATH, reinterpret_cast<LPARAM>(buffer), SMTO_ABORTIFHUNG,
                            2000, nullptr);
        return buffer;
    }
    int Rows() const { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }
    // Ticks or clears the check box with this caption; false when there is none.
    bool SetBox(const std::string& caption, bool on) const {
        const HWND box = FindChild(main, L"TspSkinCheckRadioBox", caption);
        if (box && (SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != on)
            SendMessageW(box, BM_CLICK, 0, 0);
        return box && (SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) == on;
    }
    bool StartWatching() const {
        SetPath(watched.path());
        SendMessageW(start, BM_CLICK, 0, 0);
        return WaitFor([&] { return !IsWindowEnabled(start); });
    }
    // A top-level window of the program other than the main window and hints.
    HWND OtherWindow() const {
        return FindVisibleWindow(app->pid(), [&](HWND hwnd, const std::wstring& className) {
            return hwnd != main && className != L"TspSkinHintWindow";
        });
    }
};

}  // namespace vemora::e2e
