// Blanks as INI files and the original captions count them: space and every control character.
#pragma once

#include <string_view>

namespace vemora {

inline bool IsBlankByte(char c) {
    return static_cast<unsigned char>(c) <= 0x20;
}

// The text without the blanks at either end.
inline std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlankByte(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankByte(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace vemora
