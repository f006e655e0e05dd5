/*
 * Parses date and time text by walking a pattern of letter runs and quoted literals against it,
 * with Reader consuming digits and literal text from the front. ParseDateTime fills a LocalTime
 * field by field, then combines a 12-hour value with the AM/PM marker and rejects impossible
 * dates. ParseTimeText tries the short date alone, then each space as the split between a short
 * date and a long time. Iso8601 writes fixed-width digits into a template.
 */
#include "core/date_parse.h"

namespace vemora {
namespace {

class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    // At least one digit, at most max (a one-letter field takes as many as there are).
    bool Number(size_t max, int& value) {
        // Stopping at max lets fields touch: "0312" read as "ddMM" gives day 3 and month 12. With
        // no digit, the result is false and the position is unchanged.
        size_t n = 0;
        value = 0;
        while (n < max && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
            value = value * 10 + (text_[at_++] - '0');
            ++n;
        }
        return n > 0;
    }
    bool Literal(std::string_view literal) {
        // substr stops at the text's end, so a literal longer than the rest simply mismatches; an
        // empty literal always matches.
        if (text_.substr(at_, literal.size()) != literal) return false;
        at_ += literal.size();
        return true;
    }
    bool AtEnd() const { return at_ == text_.size(); }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

bool IsLeap(int year) {
    // 1900 is not a leap year; 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool Valid(const LocalTime& t) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is range-checked before it indexes kDays.
    if (t.month < 1 || t.month > 12 || t.day < 1) return false;
    const int days = kDays[t.month - 1] + (t.month == 2 && IsLeap(t.year) ? 1 : 0);
    return t.day <= days && t.hour < 24 && t.minute < 60 && t.second < 60;
}

}  // namespace

std::optional<LocalTime> ParseDateTime(std::string_view pattern, std::string_view text,
                                       const DateTimeFormats& formats) {
    Reader in(text);
    LocalTime t;
    // -1 marks a field not seen: no "h" field, or no marker found.
    int hour12 = -1;
    int pm = -1;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // Inside quotes, '' stands for one quote, and an unclosed quote runs to the pattern's end:
        // "'o''clock'" matches o'clock.
        if (c == '\'') {
            std::string literal;
            ++i;
            while (i < pattern.size()) {
                if (pattern[i] != '\'') {
                    literal += pattern[i++];
                } else if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                    literal += '\'';
                    i += 2;
                } else {
                    ++i;
                    break;
                }
            }
            if (!in.Literal(literal)) return std::nullopt;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        i += run;
        constexpr size_t digits = 2;  // "M" and "MM" alike take up to two digits
        bool ok = true;
        switch (c) {
            case 'y':
                // "y" and "yy" read up to two digits, longer runs up to four. Under the window,
                // "07" becomes 2007 and "63" becomes 1963.
                ok = in.Number(run <= 2 ? 2 : 4, t.year);
                // Two-digit years as the system's default window reads them.
                if (ok && run <= 2) t.year += t.year < 50 ? 2000 : 1900;
                break;
            case 'M':
                ok = in.Number(digits, t.month);
                break;
            case 'd':
                ok = in.Number(digits, t.day);
                break;
            case 'H':
                ok = in.Number(digits, t.hour);
                break;
            case 'h':
                ok = in.Number(digits, hour12);
                break;
            case 'm':
                ok = in.Number(digits, t.minute);
                break;
            case 's':
                ok = in.Number(digits, t.second);
                break;
            case 't': {
                // "t" matches only the first character of each marker, and "tt" matches the whole
                // marker.
                const std::string am = run == 1 ? formats.am.substr(0, 1) : formats.am;
                const std::string pmText = run == 1 ? formats.pm.substr(0, 1) : formats.pm;
                // The longer marker first, so one that begins with the other is not cut short.
                if (pmText.size() >= am.size()) {
                    if (!pmText.empty() && in.Literal(pmText))
                        pm = 1;
                    else if (!am.empty() && in.Literal(am))
                        pm = 0;
                } else {
                    if (in.Literal(am))
                        pm = 0;
                    else if (!pmText.empty() && in.Literal(pmText))
                        pm = 1;
                }
                // When both markers are empty, the field consumes nothing and passes; otherwise
                // one of them must match.
                ok = pm >= 0 || (am.empty() && pmText.empty());
                break;
            }
            default:
                // Any other letter must appear in the text as itself, repeated as often as in the
                // pattern.
                ok = in.Literal(std::string(run, c));
                break;
        }
        if (!ok) return std::nullopt;
    }
    // Text left over after the pattern fails the whole parse.
    if (!in.AtEnd()) return std::nullopt;
    if (hour12 >= 0) {
        if (hour12 < 1 || hour12 > 12) return std::nullopt;
        // 12 AM gives 0, 12 PM gives 12, 3 PM gives 15; with no marker the hour counts as AM. The
        // result replaces any "H" value.
        t.hour = hour12 % 12 + (pm == 1 ? 12 : 0);
    }
    if (!Valid(t)) return std::nullopt;
    return t;
}

std::optional<LocalTime> ParseTimeText(std::string_view text, const DateTimeFormats& formats) {
    // A text holding only the date stands for midnight.
    if (auto dateOnly = ParseDateTime(formats.shortDate, text, formats)) return dateOnly;
    // The date pattern may itself hold spaces: try every space as the separator.
    for (size_t space = text.find(' '); space != std::string_view::npos; space = text.find(' ', space + 1)) {
        const auto date = ParseDateTime(formats.shortDate, text.substr(0, space), formats);
        if (!date) continue;
        const auto time = ParseDateTime(formats.longTime, text.substr(space + 1), formats);
        if (!time) continue;
        // Only the hour, minute and second come from the time part.
        LocalTime t = *date;
        t.hour = time->hour;
        t.minute = time->minute;
        t.second = time->second;
        return t;
    }
    return std::nullopt;
}

std::string Iso8601(const LocalTime& t, int utcOffsetMinutes) {
    // Written digit by digit: an export writes one for each of a million rows.
    const auto two = [](char* at, int value) {
        // The % 10 keeps each character a digit, even for a value above 99.
        at[0] = static_cast<char>('0' + value / 10 % 10);
        at[1] = static_cast<char>('0' + value % 10);
    };
    // The sign is written on its own, so -480 gives "-08:00".
    const int offset = utcOffsetMinutes < 0 ? -utcOffsetMinutes : utcOffsetMinutes;
    // The template fixes every position: 2026-12-13 15:09:26 with 480 gives
    // "2026-12-13T15:09:26+08:00".
    std::string text = "0000-00-00T00:00:00+00:00";
    two(&text[0], t.year / 100);
    two(&text[2], t.year % 100);
    two(&text[5], t.month);
    two(&text[8], t.day);
    two(&text[11], t.hour);
    two(&text[14], t.minute);
    two(&text[17], t.second);
    text[19] = utcOffsetMinutes < 0 ? '-' : '+';
    two(&text[20], offset / 60);
    two(&text[23], offset % 60);
    return text;
}

}  // namespace vemora
