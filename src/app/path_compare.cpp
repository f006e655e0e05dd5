/*
 * Builds the key that paths are compared by. The UTF-8 path becomes UTF-16, UpcaseUnit upcases
 * each unit on its own from a fixed set of ranges, and separators are normalized.
 */
#include "app/path_compare.h"

#include "core/utf.h"

namespace vemora {

char16_t UpcaseUnit(char16_t u) {
    if (u < 0x80) return u >= u'a' && u <= u'z' ? static_cast<char16_t>(u - 0x20) : u;
    if ((u >= 0xE0 && u <= 0xFE && u != 0xF7) || (u >= 0x3B1 && u <= 0x3CB && u != 0x3C2) ||
        (u >= 0x430 && u <= 0x44F) || (u >= 0xFF41 && u <= 0xFF5A)) {
        return static_cast<char16_t>(u - 0x20);
    }
    if (u == 0xFF) return 0x178;
    if (u == 0x3C2) return 0x3A3;  // final sigma
    if (u >= 0x450 && u <= 0x45F) return static_cast<char16_t>(u - 0x50);
    // Latin Extended-A and the Cyrillic supplement pair each capital with the letter after it.
    const bool latinPair = (u >= 0x100 && u <= 0x137) || (u >= 0x14A && u <= 0x177);
    const bool latinPairOdd = (u >= 0x139 && u <= 0x148) || (u >= 0x179 && u <= 0x17E);
    // In these pairs the capital is the even unit, so 0x101 becomes 0x100. In the odd-based ranges
    // on the next line it is the odd unit, so 0x13A becomes 0x139.
    if ((latinPair || (u >= 0x460 && u <= 0x4BF)) && (u & 1)) return static_cast<char16_t>(u - 1);
    if (latinPairOdd && !(u & 1)) return static_cast<char16_t>(u - 1);
    return u;
}

std::string PathCompareKey(std::string_view path) {
    const std::u16string units = Utf8ToUtf16(path);
    std::u16string key;
    key.reserve(units.size());
    for (const char16_t u : units) {
        const bool separator = u == u'\\' || u == u'/';
        if (separator) {
            // A run of either separator collapses into one backslash, so "a//b/" keys as "A\B".
            if (key.empty() || key.back() != u'\\') key += u'\\';
        } else {
            key += UpcaseUnit(u);
        }
    }
    // The size check keeps a lone separator, so "/" keys as a single backslash.
    if (key.size() > 1 && key.back() == u'\\') key.pop_back();
    return Utf16ToUtf8(key);
}

}  // namespace vemora
