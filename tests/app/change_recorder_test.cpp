// The recorder fed the batches the worker hands over, with a fake file system and clock.
#include "app/change_recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

namespace vemora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The arrival stamp every batch carries, and the fake clock's answer seven seconds later, so each
// row shows which of the two it took.
constexpr LocalTime kArrived{2026, 3, 7, 9, 15, 30};
constexpr LocalTime kLater{2026, 3, 7, 9, 15, 37};

class RecorderTest : public testing::Test {
  protected:
    // The fakes: disk stands for the file system and counts each probe, and the clock always
    // answers kLater. bound limits how many names the type memory keeps.
    ChangeRecorder MakeRecorder(std::string watched = "C:\\data", size_t bound = TypeMemory::kDefaultBound) {
        return ChangeRecorder(
            {std::move(watched), true},
            [this](const std::string& path) {
                ++probes;
                const auto it = disk.find(path);
                // Any path not in disk probes as missing, as an entry already gone would.
                return it == disk.end() ? ProbeResult::kMissing : it->second;
            },
            [] { return kLater; }, bound);
    }

    // Every row as "image|time|type|action|name".
    std::vector<std::string> Texts(const std::vector<EventRow>& rows) {
        std::vector<std::string> texts;
        for (const EventRow& r : rows) {
            texts.push_back(std::to_string(r.image) + "|" + r.time + "|" + r.type + "|" + r.action + "|" +
                            r.name);
        }
        return texts;
    }

    std::vector<std::string> Record(ChangeRecorder& recorder, std::vector<ChangeRecord> records,
                                    std::optional<LocalTime> arrived = kArrived, bool autoSave = false) {
        // Rows come back as text, so a whole batch can be checked with one matcher.
        return Texts(recorder.RecordBatch({std::move(records), arrived}, log, autoSave));
    }

    std::map<std::string, ProbeResult> disk;  // what is there now, by full path
    int probes = 0;
    DailyLog log{"C:\\app\\"};
};

TEST_F(RecorderTest, RowsTakeTheBatchArrivalNotTheRecordingTime) {
    ChangeRecorder recorder = MakeRecorder();
    disk["C:\\data\\a.txt"] = ProbeResult::kFile;
    // Image 0 and the "新建" text belong to an added change, as the action table test below pins
    // down.
    EXPECT_THAT(Record(recorder, {{ChangeAction::kAdded, "a.txt"}}),
                ElementsAre("0|2026/3/7 9:15:30|文件|新建|a.txt"));
    // A change recorded on its own (AddEvent) has no stamp: the clock tells its time.
    EXPECT_THAT(Record(recorder, {{ChangeAction::kModified, "a.txt"}}, std::nullopt),
                ElementsAre("2|2026/3/7 9:15:37|文件|修改|a.txt"));
}

TEST_F(RecorderTest, TypesOfEntriesPresentAndGone) {
    // The expected types are "文件" for a file and "目录" for a directory. "目录" is also what a row
    // gets when nothing can be learned, as the cases with an empty disk show.
    const struct {
        const char* name;
        std::vector<ChangeRecord> records;
        std::map<std::string, ProbeResult> disk;  // as it is when the batch is recorded
        std::vector<std::string> types;
    } cases[] = {
        {"created file and directory",
         {{ChangeAction::kAdded, "f"}, {ChangeAction::kAdded, "d"}},
         {{"C:\\data\\f", ProbeResult::kFile}, {"C:\\data\\d", ProbeResult::kDirectory}},
         {"文件", "目录"}},
        {"a file seen, then deleted",
         {{ChangeAction::kAdded, "f"}, {ChangeAction::kRemoved, "F"}},  // names compare as Windows does
         {{"C:\\data\\f", ProbeResult::kFile}},
         {"文件", "文件"}},
        {"a directory seen, then renamed away",
         {{ChangeAction::kModified, "d"}, {ChangeAction::kRenamedOld, "d"}, {ChangeAction::kRenamedNew, "e"}},
         {{"C:\\data\\d", ProbeResult::kDirectory}, {"C:\\data\\e", ProbeResult::kDirectory}},
         {"目录", "目录", "目录"}},
        {"a file renamed, its new name gone again before recording: the old name's type",
         {{ChangeAction::kModified, "f"}, {ChangeAction::kRenamedOld, "f"}, {ChangeAction::kRenamedNew, "g"}},
         {{"C:\\data\\f", ProbeResult::kFile}},
         {"文件", "文件", "文件"}},
        {"a guess is not remembered",
         {{ChangeAction::kAdded, "f"}, {ChangeAction::kModified, "f"}, {ChangeAction::kRemoved, "f"}},
         {},
         {"目录", "目录", "目录"}},
        {"a name never seen falls back to the test", {{ChangeAction::kRemoved, "old.txt"}}, {}, {"目录"}},
        {"the system's attributes decide, present or gone",
         {{ChangeAction::kRemoved, "x", 0x20},
          {ChangeAction::kRenamedOld, "y", 0x10},
          {ChangeAction::kAdded, "z", 0x80}},
         {{"C:\\data\\z", ProbeResult::kDirectory}},
         {"文件", "目录", "文件"}},
        {"the overflow row",
         {{ChangeAction::kNone, ""}},
         {{"C:\\data\\", ProbeResult::kDirectory}},
         {"目录"}},
    };
    // Each case gets a fresh recorder and its own disk, so no name learned in one case decides
    // another.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        disk = c.disk;
        ChangeRecorder recorder = MakeRecorder();
        std::vector<std::string> types;
        for (const EventRow& row : recorder.RecordBatch({c.records, kArrived}, log, false))
            types.push_back(row.type);
        EXPECT_EQ(types, c.types);
    }
}

// Entries already gone when their records are recorded, never seen before: the kinds of
// names the watch asked for decide, and a modification follows its name's creation.
TEST_F(RecorderTest, GoneEntriesNeverSeenTakeTheKindOfNamesAskedFor) {
    // The same six records for each case, with nothing on disk, so only the filters given to
    // AddNotifyFilter can decide. "c" is modified without ever being created, and it takes the
    // fallback in every case.
    const std::vector<ChangeRecord> records = {
        {ChangeAction::kAdded, "a", std::nullopt},      {ChangeAction::kModified, "a", std::nullopt},
        {ChangeAction::kRenamedOld, "a", std::nullopt}, {ChangeAction::kRenamedNew, "b", std::nullopt},
        {ChangeAction::kRemoved, "b", std::nullopt},    {ChangeAction::kModified, "c", std::nullopt},
    };
    // Only the first case's filters lead to file types. In the fourth case, a later read asking
    // for the other kind undoes what the first read allowed.
    const struct {
        const char* name;
        std::vector<uint32_t> filters;  // one per read of the watch
        std::vector<std::string> types;
    } cases[] = {
        {"file names only", {0x1 | 0x10}, {"文件", "文件", "文件", "文件", "文件", "目录"}},
        {"directory names only", {0x2}, {"目录", "目录", "目录", "目录", "目录", "目录"}},
        {"both kinds: no inference", {0x1 | 0x2}, {"目录", "目录", "目录", "目录", "目录", "目录"}},
        {"directory names asked for by a later read",
         {0x1, 0x2},
         {"目录", "目录", "目录", "目录", "目录", "目录"}},
        {"no names asked for", {0x10}, {"目录", "目录", "目录", "目录", "目录", "目录"}},
        {"outside a watch", {}, {"目录", "目录", "目录", "目录", "目录", "目录"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChangeRecorder recorder = MakeRecorder();
        for (const uint32_t filter : c.filters) recorder.AddNotifyFilter(filter);
        std::vector<std::string> types;
        for (const EventRow& row : recorder.RecordBatch({records, kArrived}, log, false))
            types.push_back(row.type);
        EXPECT_EQ(types, c.types);
    }
}

// The type learned in one batch decides the next one, though the second spells the path with a
// forward slash and a different case. Image 1 belongs to a removal.
TEST_F(RecorderTest, FileSeenInOneBatchDeletedInTheNext) {
    ChangeRecorder recorder = MakeRecorder();
    disk["C:\\data\\sub\\a.txt"] = ProbeResult::kFile;
    Record(recorder, {{ChangeAction::kAdded, "sub\\a.txt"}});
    disk.clear();
    EXPECT_THAT(Record(recorder, {{ChangeAction::kRemoved, "sub/A.TXT"}}),
                ElementsAre("1|2026/3/7 9:15:30|文件|删除|sub/A.TXT"));
}

// With room for two names, recording three pushes "a" out, so its removal falls back to "目录" while
// "b" and "c" are still known as files.
TEST_F(RecorderTest, OldestNamesAreForgottenFirst) {
    ChangeRecorder recorder = MakeRecorder("C:\\data", 2);
    for (const char* name : {"a", "b", "c"}) {
        disk[std::string("C:\\data\\") + name] = ProbeResult::kFile;
        Record(recorder, {{ChangeAction::kAdded, name}});
    }
    disk.clear();
    std::vector<std::string> types;
    for (const char* name : {"a", "b", "c"}) {
        types.push_back(
            recorder.RecordBatch({{{ChangeAction::kRemoved, name}}, kArrived}, log, false)[0].type);
    }
    EXPECT_THAT(types, ElementsAre("目录", "文件", "文件"));
}

// A name that is gone leaves the memory, so names that come and go do not push out the
// names still there: with room for two, "a" outlives "b" and "c".
TEST_F(RecorderTest, GoneNamesMakeRoomForOthers) {
    ChangeRecorder recorder = MakeRecorder("C:\\data", 2);
    const auto record = [&](ChangeAction action, const char* name) {
        const std::string path = std::string("C:\\data\\") + name;
        if (action == ChangeAction::kAdded) disk[path] = ProbeResult::kFile;
        if (NameIsGone(action)) disk.erase(path);
        return recorder.RecordBatch({{{action, name}}, kArrived}, log, false)[0].type;
    };
    // "b" leaves the memory when removed and "c" when renamed away. Only "a" and "d" are left, so
    // "a" is never pushed out.
    record(ChangeAction::kAdded, "a");
    record(ChangeAction::kAdded, "b");
    record(ChangeAction::kRemoved, "b");
    record(ChangeAction::kAdded, "c");
    record(ChangeAction::kRenamedOld, "c");
    record(ChangeAction::kAdded, "d");
    EXPECT_EQ(record(ChangeAction::kRemoved, "a"), "文件");
}

// Only names with "~" are sent to the long namer. Its answer is shown relative to the watched
// folder, matched regardless of case. The answer is ignored when it lies outside the folder, and
// the short name stays when there is no answer.
TEST_F(RecorderTest, ShortNamesOfExistingEntriesShowInTheirLongForm) {
    ChangeRecorder recorder = MakeRecorder("C:\\data");
    std::map<std::string, std::string> longForms = {
        {"C:\\data\\LONGNA~1.TXT", "C:\\data\\long name.txt"},
        {"C:\\data\\SUBDIR~1\\A~1.DOC", "c:\\DATA\\sub directory\\a very long.doc"},
        {"C:\\data\\OUTSID~1", "D:\\elsewhere\\outside"},
        {"C:\\data\\~$doc.docx", "C:\\data\\~$doc.docx"},
    };
    std::vector<std::string> asked;
    recorder.SetLongNamer([&](const std::string& path) {
        asked.push_back(path);
        const auto it = longForms.find(path);
        return it == longForms.end() ? std::string() : it->second;
    });
    disk["C:\\data\\long name.txt"] = ProbeResult::kFile;
    const struct {
        ChangeAction action;
        const char* name;
        const char* shown;
    } cases[] = {
        {ChangeAction::kAdded, "LONGNA~1.TXT", "long name.txt"},
        {ChangeAction::kModified, "SUBDIR~1\\A~1.DOC", "sub directory\\a very long.doc"},
        {ChangeAction::kRenamedNew, "LONGNA~1.TXT", "long name.txt"},
        {ChangeAction::kAdded, "GONE~1.TXT", "GONE~1.TXT"},        // no long form: gone already
        {ChangeAction::kAdded, "OUTSID~1", "OUTSID~1"},            // not below the folder
        {ChangeAction::kAdded, "~$doc.docx", "~$doc.docx"},        // the long form is the name
        {ChangeAction::kRemoved, "LONGNA~1.TXT", "LONGNA~1.TXT"},  // gone: nothing to ask
        {ChangeAction::kRenamedOld, "LONGNA~1.TXT", "LONGNA~1.TXT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Record takes a single change and returns an optional row.
        const auto row = recorder.Record({c.action, c.name}, kArrived, log, false);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->name, c.shown);
    }
    // Cleared so that only the call for the plain name below could show up.
    asked.clear();
    recorder.Record({ChangeAction::kAdded, "plain.txt"}, kArrived, log, false);
    EXPECT_TRUE(asked.empty()) << "only a name with ~ is asked for";
}

// The watched path differs from the log's folder in case, slashes and a doubled separator, yet the
// two are still matched. Creating the Log folder is still a row.
TEST_F(RecorderTest, OwnDailyLogIsNotRecorded) {
    // The executable inside the watched tree: the log's own writes come back as changes.
    ChangeRecorder recorder = MakeRecorder("c:/APP//");
    EXPECT_THAT(Record(recorder, {{ChangeAction::kAdded, "Log"}}, kArrived, true),
                ElementsAre("0|2026/3/7 9:15:30|目录|新建|Log"));
    // The log file lies in a Log folder under the app folder and is named after the arrival day.
    EXPECT_EQ(log.FileName(), "C:\\app\\Log\\20260307.log");
    // Writes to today's log are dropped, whatever the case of the spelling. Another day's file in
    // the same folder is still recorded.
    EXPECT_THAT(Record(recorder,
                       {{ChangeAction::kAdded, "log\\20260307.LOG"},
                        {ChangeAction::kModified, "Log\\20260307.log"},
                        {ChangeAction::kAdded, "Log\\20260306.log"}},
                       kArrived, true),
                ElementsAre("0|2026/3/7 9:15:30|目录|新建|Log\\20260306.log"));
}

TEST_F(RecorderTest, LogLinesGoToTheFileOfTheirArrival) {
    ChangeRecorder recorder = MakeRecorder();
    // Arrivals one second before and one second after midnight: each line goes to the file of its
    // own batch's day.
    Record(recorder, {{ChangeAction::kAdded, "a"}}, LocalTime{2026, 3, 7, 23, 59, 59}, true);
    Record(recorder, {{ChangeAction::kAdded, "b"}}, LocalTime{2026, 3, 8, 0, 0, 1}, true);
    Record(recorder, {{ChangeAction::kAdded, "c"}}, kArrived, false);  // auto-save off: no line
    const std::vector<DailyLogBatch::Piece> pieces = log.TakePending();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].path, "C:\\app\\Log\\20260307.log");
    // Each line ends in CRLF, and the file's fields are not separated by the "|" the row text
    // uses.
    EXPECT_EQ(pieces[0].bytes, "0?2026/3/7 23:59:59?目录?新建?a\r\n");
    EXPECT_EQ(pieces[1].path, "C:\\app\\Log\\20260308.log");
    EXPECT_EQ(pieces[1].bytes, "0?2026/3/8 0:00:01?目录?新建?b\r\n");
    EXPECT_FALSE(log.HasPending());
}

TEST_F(RecorderTest, MasksKeepRowsAndLinesOutAndApplyAtOnce) {
    ChangeRecorder recorder = MakeRecorder();
    disk["C:\\data\\a.docx"] = ProbeResult::kFile;
    // "*.docx" is included and "~$*" excluded. A name must pass both.
    recorder.SetMasks(NameFilter("*.docx", "~$*"));
    EXPECT_THAT(Record(recorder,
                       {{ChangeAction::kAdded, "a.txt"},
                        {ChangeAction::kAdded, "~$a.docx"},
                        {ChangeAction::kAdded, "a.docx"},
                        {ChangeAction::kNone, ""}},  // the system lost changes: never masked
                       kArrived, true),
                ElementsAre("0|2026/3/7 9:15:30|文件|新建|a.docx", "-1|2026/3/7 9:15:30|目录||"));
    // Two probes for the two kept rows. The masked names were dropped before any probe.
    EXPECT_EQ(probes, 2) << "a masked change costs no probe";
    const std::vector<DailyLogBatch::Piece> pieces = log.TakePending();
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].bytes, "0?2026/3/7 9:15:30?文件?新建?a.docx\r\n-1?2026/3/7 9:15:30?目录??\r\n");

    // Saved under a masked temporary name, renamed to a kept one that is gone again already:
    // the old name still hands its type on.
    disk.clear();
    // New masks apply from the next batch on. An empty include list keeps every name that is not
    // excluded, so "a.txt" is kept.
    recorder.SetMasks(NameFilter("", "*.tmp"));
    // The masked old name's record still carries its type to the new name. "a.txt" is not on disk
    // and falls back.
    EXPECT_THAT(Record(recorder, {{ChangeAction::kRenamedOld, "b.tmp", 0x20u},  // an extended record: a file
                                  {ChangeAction::kRenamedNew, "b.txt"},
                                  {ChangeAction::kAdded, "a.txt"}}),
                ElementsAre("4|2026/3/7 9:15:30|文件|更名为|b.txt", "0|2026/3/7 9:15:30|目录|新建|a.txt"));
}

TEST_F(RecorderTest, JsonLogLinesBesideTheDailyLogAndTheirOwnWritesMakeNoRows) {
    // Watching the app folder itself puts the log folder inside the watch.
    ChangeRecorder recorder = MakeRecorder("C:\\app");
    // A fixed offset of 480 minutes gives the "+08:00" in the JSON time stamps.
    log.SetJsonLog([](const LocalTime&) { return 480; });
    disk["C:\\app\\a.txt"] = ProbeResult::kFile;
    // Today's .jsonl and .log writes make no rows; another day's .jsonl does.
    EXPECT_THAT(Record(recorder,
                       {{ChangeAction::kAdded, "a.txt"},
                        {ChangeAction::kModified, "log\\20260307.JSONL"},
                        {ChangeAction::kModified, "Log\\20260307.log"},
                        {ChangeAction::kModified, "Log\\20260306.jsonl"}},
                       kArrived, true),
                ElementsAre("0|2026/3/7 9:15:30|文件|新建|a.txt",
                            "2|2026/3/7 9:15:30|目录|修改|Log\\20260306.jsonl"));
    // One piece holds both daily-log lines of the batch.
    ASSERT_EQ(log.TakePending().size(), 1u);
    const std::vector<DailyLogBatch::Piece> json = log.TakeJsonPending();
    ASSERT_EQ(json.size(), 1u);
    EXPECT_EQ(json[0].path, "C:\\app\\Log\\20260307.jsonl");
    // Each JSON line carries its time in ISO form with the offset, and the backslash in the path
    // is escaped.
    EXPECT_EQ(
        json[0].bytes,
        "{\"time\":\"2026-03-07T09:15:30+08:00\",\"type\":\"文件\",\"action\":\"新建\",\"path\":\"a.txt\"}\n"
        "{\"time\":\"2026-03-07T09:15:30+08:00\",\"type\":\"目录\",\"action\":\"修改\","
        "\"path\":\"Log\\\\20260306.jsonl\"}\n");
    EXPECT_FALSE(log.HasPending());

    // With the JSON log off, a .jsonl beside the daily log is someone else's file.
    log.SetJsonLog(nullptr);
    EXPECT_THAT(Record(recorder, {{ChangeAction::kModified, "Log\\20260307.jsonl"}}, kArrived, true),
                ElementsAre("2|2026/3/7 9:15:30|目录|修改|Log\\20260307.jsonl"));
    EXPECT_TRUE(log.TakeJsonPending().empty());
}

// Failed is true only for the first failure after a success or at start, and Succeeded only for
// the first success after a failure. Each state is therefore reported once until it changes.
TEST(DailyLog, FailureIsToldOnceUntilAWriteSucceeds) {
    DailyLog log("C:\\app\\");
    EXPECT_TRUE(log.Failed());
    EXPECT_FALSE(log.Failed());
    EXPECT_TRUE(log.Succeeded());
    EXPECT_FALSE(log.Succeeded());
    EXPECT_TRUE(log.Failed());
}

TEST(ChangeAction, ImagesTextsAndNames) {
    const struct {
        const char* name;
        ChangeAction action;
        int image;
        const char* text;
    } cases[] = {
        {"ADDED", ChangeAction::kAdded, 0, "新建"},
        {"DELETED", ChangeAction::kRemoved, 1, "删除"},
        {"MODIFIED", ChangeAction::kModified, 2, "修改"},
        {"RENAME...", ChangeAction::kRenamedOld, 3, "更名"},
        {"RENAMED", ChangeAction::kRenamedNew, 4, "更名为"},
        {"", ChangeAction::kNone, kNoImage, ""},
    };
    // Each action round-trips through its name, and has a fixed image index and display text.
    // kNone has an empty name and no image.
    for (const auto& c : cases) {
        EXPECT_EQ(ActionFromName(c.name), c.action) << c.name;
        EXPECT_STREQ(ActionName(c.action), c.name);
        EXPECT_EQ(ActionImage(c.action), c.image) << c.name;
        EXPECT_STREQ(ActionText(c.action), c.text) << c.name;
    }
    // Names match exactly, so a lower-case name is not recognised.
    EXPECT_EQ(ActionFromName("added"), ChangeAction::kNone);
    // A code outside the known ones maps to kNone.
    EXPECT_EQ(ActionFromCode(6), ChangeAction::kNone);
}

}  // namespace
}  // namespace vemora
