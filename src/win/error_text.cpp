#include "win/error_text.h"

#include <cwchar>

#include "win/text.h"

namespace vemora::win {

std::string SystemErrorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD n = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
        code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text(buffer ? buffer : L"", n);
    if (buffer) LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' '))
        text.pop_back();
    // A Win32 error wrapped as an HRESULT (the shell's way) has the Win32 error's text.
    if (text.empty() && HRESULT_FACILITY(code) == FACILITY_WIN32 && (code & 0x80000000u))
        return SystemErrorText(HRESULT_CODE(code));
    if (text.empty()) {
        wchar_t number[16] = {};
        // HRESULTs read in hexadecimal; plain error codes in decimal.
        swprintf(number, 16, (code & 0x80000000u) ? L"0x%08X" : L"%u", code);
        text = L"系统错误 ";
        text += number;
    }
    return Narrow(text);
}

}  // namespace vemora::win
