// The programs around a DLL dropped beside an executable, for tests/e2e/planted_dlls.sh:
//   vemora_dll_probe.exe careless NAME...       loads each bare name as a careless program would
//   vemora_dll_probe.exe restricted NAME...     restricts the search as Vemora does, then loads each
//                                               from the system folder
//   vemora_dll_probe.exe wait-class CLASS       waits for a visible top-level window of that class
//   vemora_dll_probe.exe startup RUNS CAPTION EXE...
//                                               starts each program RUNS times in turn and prints, per
//                                               program, the median ms until its window CAPTION is
//                                               visible and its thread waits for input
// Like Vemora, the probe imports kernel32, user32 and comctl32 (and so loads what Wine's own copies
// of them load before a program's first instruction).
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "win/system_library.h"

namespace {

constexpr DWORD kTimeoutMs = 20000;

int LoadEach(int argc, wchar_t** argv, bool restricted) {
    if (restricted) {
        vemora::win::RestrictDllSearch();
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&controls);
    }
    for (int i = 2; i < argc; ++i) {
        // Left loaded: the test reads the markers, and the process ends right after.
        const HMODULE module = restricted ? vemora::win::LoadSystemLibrary(argv[i])
                                          : LoadLibraryW(argv[i]);  // the fault under test
        std::printf("%ls %s\n", argv[i], module ? "loaded" : "not loaded");
    }
    return 0;
}

struct ClassQuery {
    const wchar_t* className;
    const wchar_t* caption;
    bool found;
};

BOOL CALLBACK MatchTop(HWND hwnd, LPARAM lp) {
    auto& q = *reinterpret_cast<ClassQuery*>(lp);
    wchar_t text[256] = {};
    if (q.className) {
        GetClassNameW(hwnd, text, 256);
        if (IsWindowVisible(hwnd) && lstrcmpiW(text, q.className) == 0) q.found = true;
    } else {
        GetWindowTextW(hwnd, text, 256);
        if (IsWindowVisible(hwnd) && lstrcmpW(text, q.caption) == 0) q.found = true;
    }
    return q.found ? FALSE : TRUE;
}

bool WaitForTopWindow(const wchar_t* className, const wchar_t* caption) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kTimeoutMs) {
        ClassQuery q{className, caption, false};
        EnumWindows(&MatchTop, reinterpret_cast<LPARAM>(&q));
        if (q.found) return true;
        Sleep(5);
    }
    return false;
}

// Milliseconds from CreateProcess until the window shows and the program waits for input; -1 on failure.
long long TimeStartup(const std::wstring& exe, const wchar_t* caption) {
    std::wstring commandLine = L"\"" + exe + L"\"";
    STARTUPINFOW startup{sizeof(startup)};
    PROCESS_INFORMATION process{};
    LARGE_INTEGER frequency, before, after;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&before);
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return -1;
    }
    const bool shown =
        WaitForTopWindow(nullptr, caption) && WaitForInputIdle(process.hProcess, kTimeoutMs) == 0;
    QueryPerformanceCounter(&after);
    TerminateProcess(process.hProcess, 0);  // closing would ask for confirmation
    WaitForSingleObject(process.hProcess, kTimeoutMs);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (!shown) return -1;
    return (after.QuadPart - before.QuadPart) * 1000 / frequency.QuadPart;
}

int Startup(int argc, wchar_t** argv) {
    const int runs = _wtoi(argv[2]);
    const wchar_t* caption = argv[3];
    std::vector<std::vector<long long>> times(argc - 4);
    for (int run = 0; run < runs; ++run) {
        for (int i = 4; i < argc; ++i) {  // in turn, so both see the same load on the machine
            const long long ms = TimeStartup(argv[i], caption);
            if (ms < 0) {
                std::printf("%ls did not start\n", argv[i]);
                return 1;
            }
            times[i - 4].push_back(ms);
        }
    }
    for (int i = 4; i < argc; ++i) {
        auto& t = times[i - 4];
        std::sort(t.begin(), t.end());
        std::printf("%ls: median %lld ms, min %lld, max %lld over %d runs\n", argv[i], t[t.size() / 2],
                    t.front(), t.back(), runs);
    }
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 3) return 2;
    const std::wstring command = argv[1];
    if (command == L"careless" || command == L"restricted")
        return LoadEach(argc, argv, command == L"restricted");
    if (command == L"wait-class") return WaitForTopWindow(argv[2], nullptr) ? 0 : 1;
    if (command == L"startup" && argc >= 5) return Startup(argc, argv);
    return 2;
}
