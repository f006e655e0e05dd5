// The rows as other programs read them: CSV for spreadsheets (UTF-8 with a byte order mark,
// quoted as RFC 4180 says, CR LF line ends) and JSON Lines for log collectors (one object a
// line, the time in ISO 8601 with its offset from UTC).
#pragma once

#include <string>
#include <string_view>

#include "app/event_row.h"

namespace vemora {

inline constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

std::string CsvField(std::string_view text);  // quoted only when it must be
void AppendCsvField(std::string& out, std::string_view text);
std::string CsvHeaderLine();  // "时间,类型,动作,名称" and CR LF
void AppendCsvLine(std::string& out, const EventRowView& row);

std::string JsonString(std::string_view utf8);  // quoted and escaped; always valid JSON
void AppendJsonString(std::string& out, std::string_view utf8);
// {"time":...,"type":...,"action":...,"path":...} and LF; isoTime is the row's time as
// ISO 8601, or empty when the row's time text could not be read (the text is kept then).
void AppendJsonLine(std::string& out, const EventRowView& row, std::string_view isoTime);

}  // namespace vemora
