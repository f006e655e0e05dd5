/*
 * Converts text between the program's UTF-8, the UTF-16 of the W functions and the system's ANSI
 * code page. The UTF-8/UTF-16 pair goes through the core UTF routines. The ANSI paths either
 * accept the system's "?" substitutes (ToAnsi), or check each conversion by a round trip and
 * escape only the characters that do not survive (EscapeForAnsi, ToAnsiLossless).
 */
#include "win/text.h"

#include <windows.h>

#include <algorithm>

#include "core/code_point_escape.h"
#include "core/utf.h"

namespace vemora::win {

// With equal sizes, the char16_t units of core/utf can be copied into a wstring, and data pointers
// can be reinterpreted between the two types.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring Widen(std::string_view utf8) {
    const std::u16string units = Utf8ToUtf16(utf8);
    return {units.begin(), units.end()};
}

std::string Narrow(std::wstring_view utf16) {
    return Utf16ToUtf8({reinterpret_cast<const char16_t*>(utf16.data()), utf16.size()});
}

std::string ToAnsi(std::string_view utf8) {
    const std::wstring wide = Widen(utf8);
    // Returns early because WideCharToMultiByte reports 0 both for empty input and for failure.
    if (wide.empty()) return {};
    const int n = WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(n, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n, nullptr,
                        nullptr);
    return out;
}

size_t ToAnsi(std::string_view utf8, char* out) {
    if (utf8.empty()) return 0;
    // UTF-8 never needs fewer bytes than the UTF-16 units it decodes to, so utf8.size() units
    // always suffice. Being thread_local, the buffer keeps its capacity between calls and is never
    // shared across threads.
    thread_local std::wstring wide;
    wide.resize(utf8.size());
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                          static_cast<int>(wide.size()));
    // The output is capped at utf8.size() bytes. A result of 0 means the UTF-8 decode or the ANSI
    // encode failed, or the text did not fit.
    const int n = units > 0 ? WideCharToMultiByte(CP_ACP, 0, wide.data(), units, out,
                                                  static_cast<int>(utf8.size()), nullptr, nullptr)
                            : 0;
    if (n > 0) return static_cast<size_t>(n);
    const std::string slow = ToAnsi(utf8);  // not valid UTF-8 for the system: the decoder of Widen
    // The fallback is truncated to the caller's buffer size, so out is never written past
    // utf8.size().
    const size_t kept = std::min(slow.size(), utf8.size());
    slow.copy(out, kept);
    return kept;
}

std::string FromAnsi(std::string_view ansi) {
    if (ansi.empty()) return {};
    const int n = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(n, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), n);
    return Narrow(wide);
}

namespace {

// The code page's bytes for the text, and whether they read back as the same text: a
// character without a form of its own there becomes "?" or a look-alike and fails.
bool ToAnsiExactly(std::wstring_view wide, std::string& out) {
    // With a UTF-8 system code page, WideCharToMultiByte accepts no flags other than 0 or
    // WC_ERR_INVALID_CHARS.
    const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    const int size = static_cast<int>(wide.size());
    const int n = WideCharToMultiByte(CP_ACP, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    out.assign(n, '\0');
    if (n == 0 || !WideCharToMultiByte(CP_ACP, flags, wide.data(), size, out.data(), n, nullptr, nullptr)) {
        return false;
    }
    // An exact round trip gives back exactly wide.size() units. MB_ERR_INVALID_CHARS makes any
    // byte sequence that fails to decode fail the whole check.
    std::wstring back(wide.size(), L'\0');
    const int m = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, out.data(), n, back.data(),
                                      static_cast<int>(back.size()));
    return m == size && std::wstring_view(back) == wide;
}

std::u16string EscapeUnencodableUnits(std::wstring_view wide) {
    const std::u16string_view units(reinterpret_cast<const char16_t*>(wide.data()), wide.size());
    std::string scratch;
    // EscapeUnencodable asks this callback, one character at a time, whether that character
    // converts exactly. The scratch string is reused for every call.
    return EscapeUnencodable(units, [&](std::u16string_view character) {
        return ToAnsiExactly({reinterpret_cast<const wchar_t*>(character.data()), character.size()}, scratch);
    });
}

}  // namespace

std::string EscapeForAnsi(std::string_view utf8) {
    const std::wstring wide = Widen(utf8);
    std::string ansi;
    // When the text converts exactly, the original UTF-8 is returned and the ANSI bytes are thrown
    // away, because the caller's system does the conversion itself. Empty text comes back
    // unchanged.
    if (wide.empty() || ToAnsiExactly(wide, ansi)) return std::string(utf8);
    return Utf16ToUtf8(EscapeUnencodableUnits(wide));
}

std::string ToAnsiLossless(std::string_view utf8) {
    const std::wstring wide = Widen(utf8);
    std::string ansi;
    // On an exact conversion, the bytes built by the check are the result, so no second conversion
    // is needed.
    if (wide.empty() || ToAnsiExactly(wide, ansi)) return ansi;
    const std::u16string escaped = EscapeUnencodableUnits(wide);  // ASCII escapes: always exact now
    // The return value is ignored: ansi holds the converted escaped text.
    ToAnsiExactly({reinterpret_cast<const wchar_t*>(escaped.data()), escaped.size()}, ansi);
    return ansi;
}

}  // namespace vemora::win
