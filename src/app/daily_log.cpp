/*
 * Queues each recorded row as a daily-log line, plus a JSON Lines line when an offset function is
 * set; nothing is written to disk here.
 */
#include "app/daily_log.h"

#include "app/event_line.h"
#include "app/event_paths.h"
#include "app/json_log.h"

namespace vemora {

void DailyLog::Add(const EventRow& row, const LocalTime& time) {
    fileName_ = DailyLogPath(appDir_, time);
    pending_.Add(fileName_, FormatEventLine(row) + "\r\n");
    if (utcOffset_) {
        jsonPending_.Add(
            JsonLogPath(fileName_),
            JsonLogLine({row.image, row.time, row.type, row.action, row.name}, time, utcOffset_(time)));
    }
}

std::string DailyLog::Directory() const {
    return LogDirectory(appDir_);
}

}  // namespace vemora
