/*
 * Provides the user-facing services with message boxes, the common file dialogs and the shell.
 * Message text arrives as UTF-8 and is widened, while paths travel as wide strings. SystemUi hands
 * out one function-local static instance, built on its first call.
 */
#include "app/win/ui_services.h"

#include <commdlg.h>
#include <shellapi.h>

#include <algorithm>
#include <vector>

#include "win/text.h"

namespace vemora {
namespace {

// Each pair ends in "\0", and the array's own terminator supplies the second null that ends the
// list.
constexpr wchar_t kLogFilter[] = L"Log files (*.log)\0*.log\0";

class SystemUiServices final : public UiServices {
  public:
    int ShowMessage(HWND owner, const std::string& text, const std::string& caption, UINT flags) override {
        return MessageBoxW(owner, win::Widen(text).c_str(), win::Widen(caption).c_str(), flags);
    }

    void Beep() override { MessageBeep(MB_OK); }

    std::optional<std::wstring> ChooseSaveFile(HWND owner, const FileDialogRequest& request) override {
        // The preset name is cut to at most 32767 characters, so the zero-filled buffer always
        // keeps a terminating null.
        std::vector<wchar_t> name(32768, L'\0');
        request.fileName.copy(name.data(), std::min(request.fileName.size(), name.size() - 1));
        OPENFILENAMEW ofn{sizeof(ofn)};
        ofn.hwndOwner = owner;
        // A null filter falls back to log files; a null default extension leaves a typed name as
        // it is.
        ofn.lpstrFilter = request.filter ? request.filter : kLogFilter;
        ofn.lpstrDefExt = request.defaultExtension;
        ofn.lpstrFile = name.data();
        ofn.nMaxFile = static_cast<DWORD>(name.size());
        ofn.Flags =
            OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
        // A cancel and an error both give nullopt.
        if (!GetSaveFileNameW(&ofn)) return std::nullopt;
        return std::wstring(name.data());
    }

    std::optional<std::wstring> ChooseOpenFile(HWND owner, const FileDialogRequest& request) override {
        // This buffer is larger because a multiple selection packs the folder and every chosen
        // name into it.
        std::vector<wchar_t> names(65536, L'\0');
        OPENFILENAMEW ofn{sizeof(ofn)};
        ofn.hwndOwner = owner;
        ofn.lpstrFilter = kLogFilter;
        ofn.lpstrFile = names.data();
        ofn.nMaxFile = static_cast<DWORD>(names.size());
        ofn.lpstrInitialDir = request.initialDirectory.c_str();
        ofn.Flags =
            OFN_EXPLORER | OFN_ENABLESIZING | OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST;
        if (!GetOpenFileNameW(&ofn)) return std::nullopt;
        // With several files chosen the buffer holds the folder, then the names: take the first.
        const std::wstring first(names.data());
        // A single choice is one full path followed by a second null, so second is empty. With
        // several, "C:\logs\0a.log\0b.log\0\0" gives "C:\logs\a.log".
        const wchar_t* second = names.data() + first.size() + 1;
        if (*second == L'\0') return first;
        return first + L"\\" + second;
    }

    void ShellOpen(HWND owner, const wchar_t* verb, const std::wstring& target) override {
        ShellExecuteW(owner, verb, target.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    }
};

}  // namespace

// Every caller shares this one instance; the language initialises it once, on first use.
UiServices& SystemUi() {
    static SystemUiServices services;
    return services;
}

}  // namespace vemora
