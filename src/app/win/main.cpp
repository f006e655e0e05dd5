// Program entry: one instance at a time, then the main window's message loop.
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

#include "app/command_line.h"
#include "app/win/app_info.h"
#include "app/win/command_line_win.h"
#include "app/win/form_vemora.h"
#include "win/handles.h"
#include "win/system_library.h"
#include "win/text.h"

// The executable's entry point (set at link time), ahead of the C runtime and every static
// constructor: before anything can load a DLL, a file dropped beside Vemora.exe or in the current
// directory must never be loaded in place of a system DLL. Only kernel32 is called here.
extern "C" int WinMainCRTStartup();  // the C runtime's own entry, for -municode too
extern "C" int VemoraStartup() {
    vemora::win::RestrictDllSearch();
    return WinMainCRTStartup();
}

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    // The system's own DLLs load these by bare name while drawing, some through a path the
    // restriction does not reach (an unpatched Windows 7; under Wine, a system DLL's delay-loads):
    // with the system folder's copy loaded first, such a load takes it instead of searching.
    const vemora::win::SystemLibrary preloaded[] = {vemora::win::SystemLibrary(L"uxtheme.dll"),
                                                    vemora::win::SystemLibrary(L"msimg32.dll")};

    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES |
                                                        ICC_TAB_CLASSES | ICC_BAR_CLASSES |
                                                        ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    // The shell's ShellExecuteEx (hyperlinks, help) wants an apartment on this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);

    const vemora::CommandLine line = vemora::ParseCommandLine(vemora::CommandLineArguments());
    if (!line.error.empty()) {
        MessageBoxW(nullptr, vemora::win::Widen(line.error + "\n\n" + vemora::kCommandLineUsage).c_str(),
                    vemora::win::Widen(vemora::kApplicationTitle).c_str(), MB_OK | MB_ICONWARNING);
        return 2;
    }

    // Held for the whole run: it is what turns later starts away.
    vemora::win::UniqueHandle instanceMutex(CreateMutexW(nullptr, FALSE, L"Vemora"));
    if (GetLastError() == ERROR_ALREADY_EXISTS) {
        // A path to watch goes to the program that runs; it stays the only one.
        if (line.watchPath && vemora::SendWatchPathToRunningProgram(*line.watchPath)) return 0;
        MessageBoxW(nullptr, L"The program already start",
                    vemora::win::Widen(vemora::kApplicationTitle).c_str(), MB_OK);
        ReleaseMutex(instanceMutex.get());
        return 0;
    }

    vemora::TFormVemora form;
    if (!form.FormCreate()) return 1;
    form.Show(line.minimized);
    if (line.watchPath) form.WatchPath(*line.watchPath);

    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (form.TranslateShortcut(msg) || IsDialogMessageW(form.hwnd(), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    if (SUCCEEDED(com)) CoUninitialize();
    return static_cast<int>(msg.wParam);
}
