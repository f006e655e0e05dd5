// Reading a time text back with the patterns that wrote it (date_format.h): an event row
// keeps its time as the text shown, and an export to other programs wants the time itself.
#pragma once

#include <optional>
#include <string_view>

#include "core/date_format.h"

namespace vemora {

// The inverse of FormatDateTime for the numeric patterns it writes; nullopt when the text
// does not follow the pattern or names no valid date and time.
std::optional<LocalTime> ParseDateTime(std::string_view pattern, std::string_view text,
                                       const DateTimeFormats& formats = {});

// The inverse of TimeText: the short date, then a space and the long time unless midnight.
std::optional<LocalTime> ParseTimeText(std::string_view text, const DateTimeFormats& formats);

// "2026-12-13T15:09:26+08:00": the local time with its offset from UTC in minutes.
std::string Iso8601(const LocalTime& t, int utcOffsetMinutes);

}  // namespace vemora
