/*
 * Turns characters that a test refuses into "<U+XXXX>" text, and turns such text back into UTF-8.
 * EscapeUnencodable walks UTF-16 one character at a time, pairing surrogates. UnescapeCodePoints
 * scans bytes, rebuilds the UTF-16 units of each escape that ParseEscape accepts, converts them
 * with Utf16ToUtf8, and copies every other byte unchanged.
 */
#include "core/code_point_escape.h"

#include <cstdio>

#include "core/utf.h"

namespace vemora {
namespace {

constexpr std::string_view kOpen = "<U+";

void AppendEscape(std::u16string& out, char32_t cp) {
    char digits[16];
    // %04X pads to four digits, and wider values take five or six: U+E9 gives "<U+00E9>", U+1F600
    // gives "<U+1F600>". The longest, "<U+10FFFF>", needs 11 bytes with its null.
    const int n = std::snprintf(digits, sizeof digits, "<U+%04X>", static_cast<unsigned>(cp));
    out.append(digits, digits + n);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lower-case digits make ParseEscape refuse the escape.
    return -1;  // only the upper-case digits the escape writes
}

// The code point of a well-formed escape at the start of text, and its length.
bool ParseEscape(std::string_view text, char32_t& cp, size_t& length) {
    if (!text.starts_with(kOpen)) return false;
    size_t i = kOpen.size();
    char32_t value = 0;
    // At most six digits are read; a seventh digit leaves i on a digit rather than '>', so the
    // text is refused.
    while (i < text.size() && i - kOpen.size() < 6 && HexValue(text[i]) >= 0) {
        value = value * 16 + static_cast<char32_t>(HexValue(text[i]));
        ++i;
    }
    const size_t digits = i - kOpen.size();
    // Fewer than four digits, no closing '>', or a value past U+10FFFF: the text is not an escape.
    if (digits < 4 || i >= text.size() || text[i] != '>' || value > 0x10FFFF) return false;
    // Zeros appear only as padding to four digits, so "<U+012345>" is refused and each code point
    // keeps one spelling.
    if (digits > 4 && text[kOpen.size()] == '0') return false;  // not the form the escape writes
    cp = value;
    length = i + 1;
    return true;
}

}  // namespace

std::u16string EscapeUnencodable(std::u16string_view text, const EncodableTest& encodable) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const char16_t u = text[i];
        // A high surrogate pairs only when a low one follows. Otherwise each unit is lone and is
        // escaped without asking the test.
        const bool pair = u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                          text[i + 1] <= 0xDFFF;
        const std::u16string_view character = text.substr(i, pair ? 2 : 1);
        const bool lone = !pair && u >= 0xD800 && u <= 0xDFFF;
        if (!lone && encodable(character)) {
            out += character;
        } else {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            AppendEscape(out, pair ? 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00) : u);
        }
        i += character.size();
    }
    return out;
}

std::string UnescapeCodePoints(std::string_view utf8) {
    // Text without "<U+" is copied as it is, with no scan.
    if (utf8.find(kOpen) == std::string_view::npos) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = 0;
        size_t length = 0;
        // A '<' that opens no valid escape is copied as one byte, and the scan resumes at the next
        // byte.
        if (utf8[i] == '<' && ParseEscape(utf8.substr(i), cp, length)) {
            std::u16string units;
            if (cp < 0x10000) {
                units += static_cast<char16_t>(cp);
            } else {
                // This reverses the pairing: 0x1F600 gives D83D DE00.
                units += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
                units += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
            }
            out += Utf16ToUtf8(units);
            i += length;
        } else {
            out += utf8[i++];
        }
    }
    return out;
}

}  // namespace vemora
