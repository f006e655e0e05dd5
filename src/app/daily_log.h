// Today's log: the file a recorded row's line goes to, the lines gathered until the window
// writes them (one append per file), and whether a failure to write was told already. With
// the JSON log on, each line has its JSON Lines twin beside it (json_log.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/daily_log_batch.h"
#include "app/event_row.h"
#include "core/local_time.h"

namespace vemora {

class DailyLog {
  public:
    explicit DailyLog(std::string appDir) : appDir_(std::move(appDir)) {}

    // The row's line (UTF-8) goes to the file of the row's date, also when its batch spans
    // midnight. That file becomes FileName() before the line is written, so the write's own
    // change record is known for the program's own.
    void Add(const EventRow& row, const LocalTime& time);

    // The offset from UTC of a local time, for the JSON lines; an empty function turns them off.
    using UtcOffset = std::function<int(const LocalTime&)>;
    void SetJsonLog(UtcOffset utcOffset) { utcOffset_ = std::move(utcOffset); }
    bool JsonLogOn() const { return static_cast<bool>(utcOffset_); }

    const std::string& FileName() const { return fileName_; }  // empty until the first line
    std::string Directory() const;
    bool HasPending() const { return !pending_.empty() || !jsonPending_.empty(); }
    // The daily log's lines (UTF-8, for the code page) and the JSON log's (UTF-8, written as is).
    std::vector<DailyLogBatch::Piece> TakePending() { return pending_.Take(); }
    std::vector<DailyLogBatch::Piece> TakeJsonPending() { return jsonPending_.Take(); }

    // A failure is told once, until a write succeeds again. Failed: true when this one is to
    // be told; Succeeded: true when an earlier failure is over.
    bool Failed() { return !std::exchange(failing_, true); }
    bool Succeeded() { return std::exchange(failing_, false); }
    bool Failing() const { return failing_; }

  private:
    std::string appDir_;
    std::string fileName_;  // FLogFileName
    DailyLogBatch pending_;
    DailyLogBatch jsonPending_;  // apart, so that each file still gets one append
    UtcOffset utcOffset_;
    bool failing_ = false;
};

}  // namespace vemora
