/*
 * Derives the JSON log's path from the daily log's and builds one line through the export code,
 * with the time from Iso8601 at the given offset.
 */
#include "app/json_log.h"

#include "app/export_format.h"
#include "core/date_parse.h"

namespace vemora {

std::string JsonLogPath(std::string_view dailyLogPath) {
    constexpr std::string_view kLog = ".log";
    // Only a ".log" ending is replaced: "x.txt" becomes "x.txt.jsonl".
    if (dailyLogPath.size() >= kLog.size() &&
        dailyLogPath.substr(dailyLogPath.size() - kLog.size()) == kLog) {
        dailyLogPath.remove_suffix(kLog.size());
    }
    return std::string(dailyLogPath) + ".jsonl";
}

std::string JsonLogLine(const EventRowView& row, const LocalTime& time, int utcOffsetMinutes) {
    std::string line;
    AppendJsonLine(line, row, Iso8601(time, utcOffsetMinutes));
    return line;
}

}  // namespace vemora
