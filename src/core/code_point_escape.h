// Names the ANSI code page cannot hold, kept whole in the program's files: each such
// character is written as "<U+XXXX>" (four to six upper-case hex digits). "<" and ">" cannot
// appear in a Windows file name, so the escape never meets a name that really reads so, and
// text without escapes (every older log) reads back unchanged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vemora {

// Whether the code page holds one character (a surrogate pair, or a single unit).
using EncodableTest = std::function<bool(std::u16string_view character)>;

// Each character the test refuses becomes its escape; a lone surrogate is escaped by its unit.
std::u16string EscapeUnencodable(std::u16string_view text, const EncodableTest& encodable);

// The escapes of UTF-8 text back to their characters (an escaped lone surrogate comes back
// as its generalised UTF-8 form, see core/utf.h). Anything that is not a well-formed escape
// of a code point stays as it is.
std::string UnescapeCodePoints(std::string_view utf8);

}  // namespace vemora
