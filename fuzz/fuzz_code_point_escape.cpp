// Escaped names from log files and the settings file: reading escapes never fails, and text
// escaped for a code page reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/code_point_escape.h"
#include "core/utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)vemora::UnescapeCodePoints(text);

    // As a name: escaped for a code page of ASCII alone, it must read back unchanged. A name
    // holding "<U+" cannot come from Windows and is left out.
    const std::u16string name = vemora::Utf8ToUtf16(text);
    if (text.find("<U+") != std::string_view::npos) return 0;
    const std::u16string escaped = vemora::EscapeUnencodable(
        name, [](std::u16string_view c) { return c.size() == 1 && c[0] < 0x80 && c[0] != u'<'; });
    if (vemora::Utf8ToUtf16(vemora::UnescapeCodePoints(vemora::Utf16ToUtf8(escaped))) != name)
        __builtin_trap();
    return 0;
}
