/*
 * Tests the export encodings. CSV fields are quoted with doubled quotes when they hold a comma,
 * quote or line break, and CSV rows follow a header with CRLF endings. JSON strings turn any byte
 * sequence into valid JSON, and JSON Lines hold one object per row. The row's leading number
 * appears in no expected output; only its four text fields are written.
 */
#include "app/export_format.h"

#include <gtest/gtest.h>

namespace vemora {
namespace {

TEST(CsvField, QuotedAsRfc4180Says) {
    const struct {
        const char* text;
        const char* field;
    } cases[] = {
        {"a.txt", "a.txt"},
        {"", ""},
        {"a,b.txt", "\"a,b.txt\""},
        {"say \"hi\".txt", "\"say \"\"hi\"\".txt\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\""},
        {"名称?.txt", "名称?.txt"},  // "?" is no separator in CSV
        {" lead", " lead"},          // blanks are data
        {"\"", "\"\"\"\""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(CsvLine, FourColumnsCrLf) {
    // The header starts the buffer, each append adds one CRLF row, and empty fields stay unquoted.
    std::string out = CsvHeaderLine();
    AppendCsvLine(out, {0, "2026/1/2 3:04:05", "文件", "新建", "sub\\a,b.txt"});
    AppendCsvLine(out, {-1, "2026/1/2", "目录", "", ""});
    EXPECT_EQ(out,
              "时间,类型,动作,名称\r\n"
              "2026/1/2 3:04:05,文件,新建,\"sub\\a,b.txt\"\r\n"
              "2026/1/2,目录,,\r\n");
}

TEST(JsonString, EscapesAndKeepsEveryNameReadable) {
    const struct {
        std::string text;
        const char* json;
    } cases[] = {
        {"a.txt", "\"a.txt\""},
        {"sub\\a.txt", "\"sub\\\\a.txt\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\nb\rc\td", "\"a\\nb\\rc\\td\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {std::string("nul\0x", 5), "\"nul\\u0000x\""},
        {"报告.txt", "\"报告.txt\""},
        {"😀", "\"😀\""},
        {"\xED\xA0\x80x", "\"\\ud800x\""},   // a lone surrogate of a name that is no valid UTF-16
        {"\xFF", "\"\\ufffd\""},             // a stray byte
        {"\xE6\x8A", "\"\\ufffd\\ufffd\""},  // a cut-off character
        {"\xC0\xAF", "\"\\ufffd\\ufffd\""},  // an overlong form
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.text;
}

TEST(JsonLine, OneObjectPerRow) {
    std::string out;
    AppendJsonLine(out, {0, "2026/1/2 3:04:05", "文件", "新建", "a\"b"}, "2026-01-02T03:04:05+08:00");
    // An empty ISO time falls back to the row's own time text as it stands; each object ends in a
    // lone LF.
    AppendJsonLine(out, {-1, "not a time", "目录", "", ""}, "");
    EXPECT_EQ(
        out,
        "{\"time\":\"2026-01-02T03:04:05+08:00\",\"type\":\"文件\",\"action\":\"新建\",\"path\":\"a\\\"b\"}\n"
        "{\"time\":\"not a time\",\"type\":\"目录\",\"action\":\"\",\"path\":\"\"}\n");
}

}  // namespace
}  // namespace vemora
