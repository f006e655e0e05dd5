/*
 * Writes event rows as CSV fields and JSON strings. CSV fields are quoted only when they hold a
 * comma, quote or line break. JSON strings pass well-formed UTF-8 through, escape control
 * characters and replace stray bytes with U+FFFD. The Append forms add to a caller's buffer, so a
 * whole export can be built in one string; the returning forms wrap them.
 */
#include "app/export_format.h"

#include <algorithm>
#include <cstdio>

namespace vemora {

std::string CsvField(std::string_view text) {
    std::string field;
    AppendCsvField(field, text);
    return field;
}

void AppendCsvField(std::string& out, std::string_view text) {
    // Only these four characters force quoting; leading or trailing spaces stay unquoted.
    const bool plain = std::none_of(text.begin(), text.end(),
                                    [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (plain) {
        out += text;
        return;
    }
    out += '"';
    // Each pass copies up to and including the next quote and then adds a second one, so a"b
    // becomes "a""b" once wrapped.
    for (size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        out += text.substr(0, quote + 1);
        out += '"';
    }
    out += text;
    out += '"';
}

std::string CsvHeaderLine() {
    return "时间,类型,动作,名称\r\n";
}

void AppendCsvLine(std::string& out, const EventRowView& row) {
    AppendCsvField(out, row.time);
    out += ',';
    AppendCsvField(out, row.type);
    out += ',';
    AppendCsvField(out, row.action);
    out += ',';
    AppendCsvField(out, row.name);
    out += "\r\n";
}

namespace {

void AppendEscape(std::string& out, unsigned unit) {
    char text[8];
    // The unit is at most 0xFFFD here, so the backslash, the u and four hex digits plus the
    // terminator fit in the buffer.
    std::snprintf(text, sizeof(text), "\\u%04x", unit);
    out += text;
}

// The length of the well-formed UTF-8 sequence at s[i], 0 when there is none. A lone
// surrogate written as three bytes (how names that are not valid UTF-16 are held) is not
// well-formed and is returned through surrogate.
size_t Utf8Sequence(std::string_view s, size_t i, unsigned& surrogate) {
    const auto byte = [&](size_t k) { return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0u; };
    const unsigned b0 = byte(0);
    const auto cont = [&](size_t k) { return (byte(k) & 0xC0) == 0x80; };
    surrogate = 0;
    // Lead bytes C0 and C1 could only encode ASCII in an overlong form, so two-byte sequences
    // start at C2.
    if (b0 >= 0xC2 && b0 <= 0xDF && cont(1)) return 2;
    if (b0 >= 0xE0 && b0 <= 0xEF && cont(1) && cont(2)) {
        const unsigned cp = ((b0 & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        // Below 0x800 the three bytes are an overlong form, e.g. E0 80 80 for U+0000.
        if (cp < 0x800) return 0;
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            surrogate = cp;
            return 0;
        }
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        // The lead byte and the first continuation byte settle the range: F0 80 gives less than
        // 0x10000 (overlong), and F4 90 gives 0x110000 (past Unicode).
        const unsigned cp = ((b0 & 0x07) << 18) | ((byte(1) & 0x3F) << 12);
        return cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

}  // namespace

std::string JsonString(std::string_view utf8) {
    std::string out;
    AppendJsonString(out, utf8);
    return out;
}

void AppendJsonString(std::string& out, std::string_view utf8) {
    out += '"';
    for (size_t i = 0; i < utf8.size();) {
        // Runs of plain ASCII go in one piece.
        size_t plain = i;
        while (plain < utf8.size()) {
            const unsigned char p = static_cast<unsigned char>(utf8[plain]);
            // Control bytes, the quote, the backslash, DEL and every byte from 0x80 up end the run
            // and are handled one at a time below.
            if (p < 0x20 || p >= 0x7F || p == '"' || p == '\\') break;
            ++plain;
        }
        if (plain != i) {
            out.append(utf8, i, plain - i);
            i = plain;
            continue;
        }
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            switch (c) {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                default:
                    if (c < 0x20 || c == 0x7F)
                        AppendEscape(out, c);
                    else
                        out += static_cast<char>(c);
            }
            ++i;
            continue;
        }
        unsigned surrogate = 0;
        if (const size_t n = Utf8Sequence(utf8, i, surrogate)) {
            out.append(utf8.substr(i, n));
            i += n;
        } else if (surrogate != 0) {
            AppendEscape(out, surrogate);  // the name's own unit, as JSON can carry it
            // All three bytes of the lone surrogate are consumed together.
            i += 3;
        } else {
            AppendEscape(out, 0xFFFD);  // a stray byte: no JSON text can hold it
            ++i;
        }
    }
    out += '"';
}

void AppendJsonLine(std::string& out, const EventRowView& row, std::string_view isoTime) {
    out += "{\"time\":";
    // Without an ISO time the row's own time text takes its place, so the line still carries a
    // time.
    AppendJsonString(out, isoTime.empty() ? row.time : isoTime);
    out += ",\"type\":";
    AppendJsonString(out, row.type);
    out += ",\"action\":";
    AppendJsonString(out, row.action);
    out += ",\"path\":";
    AppendJsonString(out, row.name);
    out += "}\n";
}

}  // namespace vemora
