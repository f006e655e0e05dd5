#include "app/change_recorder.h"

#include "app/event_paths.h"
#include "app/json_log.h"
#include "app/path_compare.h"

namespace vemora {

ChangeRecorder::ChangeRecorder(WatchContext context, TypeProbe probe, std::function<LocalTime()> clock,
                               size_t typeMemoryBound)
    : context_(std::move(context)),
      probe_(std::move(probe)),
      clock_(std::move(clock)),
      memory_(typeMemoryBound) {}

bool ChangeRecorder::IsOwnLog(const std::string& fullPath, const DailyLog& log) {
    if (log.FileName().empty()) return false;
    if (log.FileName() != logName_) {
        logName_ = log.FileName();
        logKey_ = PathCompareKey(logName_);
        jsonKey_ = PathCompareKey(JsonLogPath(logName_));
    }
    const std::string key = PathCompareKey(fullPath);
    return key.starts_with(logKey_) || (log.JsonLogOn() && key.starts_with(jsonKey_));
}

namespace {

constexpr uint32_t kFileNames = 0x1;       // FILE_NOTIFY_CHANGE_FILE_NAME
constexpr uint32_t kDirectoryNames = 0x2;  // FILE_NOTIFY_CHANGE_DIR_NAME

// A name's creation, deletion or rename is reported only for the kinds of names the reads
// asked for: when they asked for one kind alone, that is what the entry was.
std::optional<EntryType> TypeByFilter(ChangeAction action, uint32_t filtersAsked) {
    if (action == ChangeAction::kModified || action == ChangeAction::kNone) return std::nullopt;
    switch (filtersAsked & (kFileNames | kDirectoryNames)) {
        case kFileNames:
            return EntryType::kFile;
        case kDirectoryNames:
            return EntryType::kDirectory;
        default:
            return std::nullopt;
    }
}

}  // namespace

// An entry that is gone is what the system said it was, or what it was when last seen;
// only a name never seen is tested, then inferred from the kinds of names the watch asked
// for, and otherwise reads as a directory, as it always did.
EntryType ChangeRecorder::TypeOf(const ChangeRecord& record, const std::string& fullPath) {
    std::optional<EntryType> type;
    if (record.attributes) {
        type = (*record.attributes & kAttributeDirectory) ? EntryType::kDirectory : EntryType::kFile;
    } else if (NameIsGone(record.action)) {
        type = memory_.Recall(record.name);
    }
    if (!type) {
        switch (probe_(fullPath)) {
            case ProbeResult::kFile:
                type = EntryType::kFile;
                break;
            case ProbeResult::kDirectory:
                type = EntryType::kDirectory;
                break;
            case ProbeResult::kMissing:
                // Gone again already: what it was under this name, or under its old one.
                type = memory_.Recall(record.name);
                if (!type && record.action == ChangeAction::kRenamedNew) type = renamedType_;
                if (!type) type = TypeByFilter(record.action, filtersAsked_);
                break;
        }
    }
    if (type && !record.name.empty() && !NameIsGone(record.action)) memory_.Remember(record.name, *type);
    if (!record.name.empty() && NameIsGone(record.action)) memory_.Forget(record.name);
    renamedType_ = record.action == ChangeAction::kRenamedOld ? type : std::nullopt;
    return type.value_or(EntryType::kDirectory);  // never seen: the answer of the test alone
}

// A name that is gone cannot be asked for: it stays as reported.
std::optional<std::string> ChangeRecorder::LongNameOf(const ChangeRecord& record) const {
    if (!longNamer_ || NameIsGone(record.action) || record.name.find('~') == std::string::npos) return {};
    const std::string longPath = longNamer_(JoinWatchedPath(context_.path, record.name));
    const std::string folder = JoinWatchedPath(context_.path, {});
    if (longPath.size() <= folder.size() ||
        PathCompareKey(std::string_view(longPath).substr(0, folder.size())) != PathCompareKey(folder)) {
        return {};
    }
    std::string name = longPath.substr(folder.size());
    if (name == record.name) return {};
    return name;
}

std::optional<EventRow> ChangeRecorder::Record(const ChangeRecord& record, const LocalTime& arrived,
                                               DailyLog& log, bool autoSave) {
    if (std::optional<std::string> longName = LongNameOf(record)) {
        ChangeRecord named = record;
        named.name = std::move(*longName);
        return Record(named, arrived, log, autoSave);
    }
    const std::string fullPath = JoinWatchedPath(context_.path, record.name);
    if (IsOwnLog(fullPath, log)) return std::nullopt;
    if (!masks_.Keeps(record.name)) {
        // Not typed, so a masked change costs no probe; only an old name hands its type on,
        // for a new name the masks keep.
        if (record.action == ChangeAction::kRenamedOld) {
            TypeOf(record, fullPath);
        } else {
            renamedType_.reset();
        }
        return std::nullopt;
    }
    const EntryType type = TypeOf(record, fullPath);
    EventRow row{ActionImage(record.action), TimeText(arrived, formats_),
                 type == EntryType::kFile ? kTypeFile : kTypeDirectory, ActionText(record.action),
                 record.name};
    if (autoSave) log.Add(row, arrived);
    return row;
}

std::vector<EventRow> ChangeRecorder::RecordBatch(const ChangeBatch& batch, DailyLog& log, bool autoSave) {
    const LocalTime arrived = batch.arrived ? *batch.arrived : clock_();
    std::vector<EventRow> rows;
    for (const ChangeRecord& record : batch.records) {
        if (std::optional<EventRow> row = Record(record, arrived, log, autoSave))
            rows.push_back(std::move(*row));
    }
    return rows;
}

}  // namespace vemora
