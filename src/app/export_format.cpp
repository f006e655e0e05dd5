#include "app/export_format.h"

#include <cstdio>

namespace vemora {

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvHeaderLine() {
    return "时间,类型,动作,名称\r\n";
}

void AppendCsvLine(std::string& out, const EventRowView& row) {
    out += CsvField(row.time);
    out += ',';
    out += CsvField(row.type);
    out += ',';
    out += CsvField(row.action);
    out += ',';
    out += CsvField(row.name);
    out += "\r\n";
}

namespace {

void AppendEscape(std::string& out, unsigned unit) {
    char text[8];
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
    if (b0 >= 0xC2 && b0 <= 0xDF && cont(1)) return 2;
    if (b0 >= 0xE0 && b0 <= 0xEF && cont(1) && cont(2)) {
        const unsigned cp = ((b0 & 0x0F) << 12) | ((byte(1) & 0x3F) << 6) | (byte(2) & 0x3F);
        if (cp < 0x800) return 0;
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            surrogate = cp;
            return 0;
        }
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4 && cont(1) && cont(2) && cont(3)) {
        const unsigned cp = ((b0 & 0x07) << 18) | ((byte(1) & 0x3F) << 12);
        return cp >= 0x10000 && cp <= 0x10FFFF ? 4 : 0;
    }
    return 0;
}

}  // namespace

std::string JsonString(std::string_view utf8) {
    std::string out = "\"";
    for (size_t i = 0; i < utf8.size();) {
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
            i += 3;
        } else {
            AppendEscape(out, 0xFFFD);  // a stray byte: no JSON text can hold it
            ++i;
        }
    }
    out += '"';
    return out;
}

void AppendJsonLine(std::string& out, const EventRowView& row, std::string_view isoTime) {
    out += "{\"time\":";
    out += JsonString(isoTime.empty() ? row.time : isoTime);
    out += ",\"type\":";
    out += JsonString(row.type);
    out += ",\"action\":";
    out += JsonString(row.action);
    out += ",\"path\":";
    out += JsonString(row.name);
    out += "}\n";
}

}  // namespace vemora
