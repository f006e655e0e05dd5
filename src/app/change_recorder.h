// One path for every change: a batch of decoded records, stamped with the time it arrived,
// becomes rows for the list and lines for the daily log. The window only schedules the work
// and shows the rows; the watch's worker, AddEvent and the tests all come through here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/daily_log.h"
#include "app/event_row.h"
#include "app/name_mask.h"
#include "app/notify_records.h"
#include "app/type_memory.h"
#include "core/date_format.h"

namespace vemora {

// What the watch was started on, fixed for its whole life: later edits of the path or the
// boxes do not change how its changes are recorded. The program's own log is the DailyLog's.
// Only the masks (SetMasks) apply at once, to a running watch too.
struct WatchContext {
    std::string path;  // the watched directory, its long form where the system knows one
    bool subtree = false;
};

enum class ProbeResult { kMissing, kFile, kDirectory };
// What is at a full path now (the file system, or a fake in tests).
using TypeProbe = std::function<ProbeResult(const std::string& fullPath)>;
// The long form of an existing entry's full path; empty when there is none to give.
using LongNamer = std::function<std::string(const std::string& fullPath)>;

struct ChangeBatch {
    std::vector<ChangeRecord> records;
    std::optional<LocalTime> arrived;  // when the worker handed it over; the clock's time when absent
};

class ChangeRecorder {
  public:
    ChangeRecorder(WatchContext context, TypeProbe probe, std::function<LocalTime()> clock,
                   size_t typeMemoryBound = TypeMemory::kDefaultBound);

    const WatchContext& Context() const { return context_; }
    void SetFormats(const DateTimeFormats& formats) { formats_ = formats; }
    void SetMasks(NameFilter masks) { masks_ = std::move(masks); }
    // The change classes a read of this watch asked for (the notify filter). Kept for the whole
    // watch: a name reported while only file names were asked for is a file, whatever is left
    // of it to test.
    void AddNotifyFilter(uint32_t filter) { filtersAsked_ |= filter; }
    // A name with "~" may be an entry's 8.3 short name: one that exists is shown by its long
    // name, the one the user knows.
    void SetLongNamer(LongNamer namer) { longNamer_ = std::move(namer); }
    LocalTime Now() const { return clock_(); }

    // One change that arrived at the given time: its row, or none when the change is the
    // program's own daily log (or JSON log) or the masks keep it out. With autoSave its line
    // is added to the log.
    std::optional<EventRow> Record(const ChangeRecord& record, const LocalTime& arrived, DailyLog& log,
                                   bool autoSave);
    std::vector<EventRow> RecordBatch(const ChangeBatch& batch, DailyLog& log, bool autoSave);

  private:
    std::optional<std::string> LongNameOf(const ChangeRecord& record) const;
    bool IsOwnLog(const std::string& fullPath, const DailyLog& log);
    EntryType TypeOf(const ChangeRecord& record, const std::string& fullPath);

    const WatchContext context_;
    const TypeProbe probe_;
    LongNamer longNamer_;
    const std::function<LocalTime()> clock_;
    DateTimeFormats formats_;
    TypeMemory memory_;
    NameFilter masks_;
    uint32_t filtersAsked_ = 0;
    std::optional<EntryType> renamedType_;    // the old name's, for the new name of the same rename
    std::string logName_, logKey_, jsonKey_;  // the compare keys of the log's last file name
};

}  // namespace vemora
