#include "core/code_point_escape.h"

#include <gtest/gtest.h>

#include "core/utf.h"

namespace vemora {
namespace {

// A code page like 936: ASCII and the CJK ideographs, nothing else.
bool Gbkish(std::u16string_view character) {
    if (character.size() != 1) return false;
    const char16_t u = character[0];
    return u < 0x80 || (u >= 0x4E00 && u <= 0x9FFF);
}

TEST(CodePointEscape, RoundTripsEveryName) {
    const struct {
        std::u16string name;
        std::string written;  // as the file holds it, before the code page's conversion
    } cases[] = {
        {u"报告.txt", "报告.txt"},
        {u"한국어.txt", "<U+D55C><U+AD6D><U+C5B4>.txt"},
        {u"\U0001F600 smile", "<U+1F600> smile"},
        {u"caf\u00E9", "caf<U+00E9>"},
        {u"lone\xD800!", "lone<U+D800>!"},
        {u"\xDC00\xD800", "<U+DC00><U+D800>"},  // a pair in the wrong order is two lone units
        {u"U+1F600 and U+00E9.txt", "U+1F600 and U+00E9.txt"},
        {u"<U+0041>", "<U+0041>"},  // cannot be a Windows name: the escape reads it as "A"
    };
    for (const auto& c : cases) {
        const std::string written = Utf16ToUtf8(EscapeUnencodable(c.name, Gbkish));
        EXPECT_EQ(written, c.written) << c.written;
        if (c.written == "<U+0041>") continue;
        EXPECT_EQ(Utf8ToUtf16(UnescapeCodePoints(written)), c.name) << c.written;
    }
}

TEST(CodePointEscape, ReadsOnlyWellFormedEscapes) {
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {"a?b?c", "a?b?c"},  // an older log's "?" stays
        {"<U+41>", "<U+41>"},         {"<U+0041", "<U+0041"},
        {"<U+004a>", "<U+004a>"},     {"<U+110000>", "<U+110000>"},
        {"<U+01F600>", "<U+01F600>"},  // never written so
        {"<U+<U+00E9>>", "<U+é>"},    {"<U+10FFFF>", "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) EXPECT_EQ(UnescapeCodePoints(c.text), c.read) << c.text;
}

}  // namespace
}  // namespace vemora
