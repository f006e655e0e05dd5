// The optional daily JSON Lines log beside the daily log: the same changes, one object a
// line as an export writes them, for the log shippers organisations already run.
#pragma once

#include <string>
#include <string_view>

#include "app/event_row.h"
#include "core/local_time.h"

namespace vemora {

// The daily log's path with ".jsonl" in place of its ".log".
std::string JsonLogPath(std::string_view dailyLogPath);

// One line of it; the time is the change's own, with the offset from UTC it had.
std::string JsonLogLine(const EventRowView& row, const LocalTime& time, int utcOffsetMinutes);

}  // namespace vemora
