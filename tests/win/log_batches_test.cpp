// The daily log written once per recorded batch: the files and their bytes are exactly those
// that writing line by line gives.
#include <gmock/gmock.h>

#include <map>

#include "app/event_line.h"
#include "app/event_paths.h"
#include "support/form_fixture.h"
#include "win/text.h"

namespace vemora::test {
namespace {

using testing::HasSubstr;

// One change record to encode: the action code written into the record header and a UTF-8 name
// that Encode widens to UTF-16.
struct Change {
    uint32_t action;
    std::string name;
};
using Batch = std::vector<Change>;

// A batch as the system writes it: records on 4-byte boundaries, the last with offset 0.
std::vector<std::byte> Encode(const Batch& batch) {
    std::vector<std::byte> bytes;
    for (size_t i = 0; i < batch.size(); ++i) {
        const std::wstring name = win::Widen(batch[i].name);
        const size_t start = bytes.size();
        // Each record is a 12-byte header plus the UTF-16 name, rounded up to a multiple of 4. For
        // example, "a.txt" is 5 wide chars, or 10 bytes, so 12 + 10 = 22, which rounds to 24. The
        // padding bytes stay zero from the resize.
        const size_t size = (12 + name.size() * 2 + 3) / 4 * 4;
        bytes.resize(start + size);
        // The header holds three fields: the distance to the next record (which is this record's
        // padded size), the action, and the name length in bytes. The last record's distance is 0,
        // which ends the batch.
        const uint32_t header[3] = {i + 1 < batch.size() ? static_cast<uint32_t>(size) : 0, batch[i].action,
                                    static_cast<uint32_t>(name.size() * 2)};
        memcpy(bytes.data() + start, header, sizeof(header));
        memcpy(bytes.data() + start + 12, name.data(), name.size() * 2);
    }
    return bytes;
}

class LogBatchesTest : public FormFixture {
  protected:
    void SetUp() override {
        // The clock hands out times_ in order and then keeps repeating the last entry. With a
        // single entry, every clock read during a batch gets that same time.
        clock = [this] { return times_[std::min(ticks_++, times_.size() - 1)]; };
        FormFixture::SetUp();
        form->ePath.SetText(dirs.path());  // the application directory lies in the watched tree
    }

    // The files of the Log directory and their bytes.
    std::map<std::string, std::string> LogFiles() const {
        std::map<std::string, std::string> files;
        WIN32_FIND_DATAW data{};
        win::UniqueFind find(FindFirstFileW(win::Widen(form->AppDir() + "Log\\*.log").c_str(), &data));
        if (!find) return files;
        do {
            const std::string path = form->AppDir() + "Log\\" + win::Narrow(data.cFileName);
            files[path] = ReadTextFile(path);
        } while (FindNextFileW(find.get(), &data));
        return files;
    }

    std::vector<LocalTime> times_;
    size_t ticks_ = 0;
};

TEST_F(LogBatchesTest, SameBytesInTheSameFilesAsLineByLine) {
    const LocalTime day{2026, 12, 11, 10, 0, 0}, lastSecond{2026, 12, 11, 23, 59, 59},
        midnight{2026, 12, 12, 0, 0, 0};
    // This is the form's own daily log for the test day, as it appears relative to the watched
    // tree, because ePath is the application's parent directory.
    const std::string ownLog = "app\\Log\\20261211.log";
    Batch many;
    for (int i = 0; i < 50; ++i) many.push_back({1, "子目录\\file-" + std::to_string(i) + ".txt"});
    const struct {
        const char* what;
        std::vector<Batch> batches;
        std::vector<LocalTime> times;  // of the batches' arrivals, in order
    } cases[] = {
        {"one line", {{{1, "a.txt"}}}, {day}},
        {"many lines", {many}, {day}},
        {"own-log records among them",
         {{{1, "x.txt"}}, {{3, ownLog}, {1, "y.txt"}, {3, ownLog}, {2, "z.txt"}}},
         {day}},
        {"across midnight into two files",
         {{{1, "a.txt"}, {4, "b.txt"}}, {{5, "c.txt"}, {2, "d.txt"}}},
         {lastSecond, midnight}},
        {"a name outside the ANSI code page",
         {{{1, "报告 \xF0\x9F\x98\x80 \xC3\xBF.txt"}, {1, "b.txt"}}},
         {day}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        form->ClearItemClick();
        // Both day files are deleted so that each case starts from nothing, since the log is
        // appended to.
        DeleteFileW(win::Widen(DailyLogPath(form->AppDir(), day)).c_str());
        DeleteFileW(win::Widen(DailyLogPath(form->AppDir(), midnight)).c_str());
        std::map<std::string, std::string> lineByLine;
        for (size_t b = 0; b < c.batches.size(); ++b) {
            // A batch uses the time at its own index, or the last time if there are fewer times
            // than batches. For example, the own-log case's two batches both arrive at day.
            const LocalTime time = c.times[std::min(b, c.times.size() - 1)];
            times_ = {time};
            ticks_ = 0;
            // Only the rows added by this batch go into the expected text of the file for its
            // arrival time.
            const size_t before = form->Events().size();
            form->RecordBatch(Encode(c.batches[b]));
            for (size_t i = before; i < form->Events().size(); ++i) {
                EXPECT_NE(form->Events().Text(i, EventStore::kName), ownLog)
                    << "the own log's records are dropped";
                // The expected bytes are each row formatted, converted with ToAnsiLossless, and
                // ended with CRLF, one line after another.
                lineByLine[DailyLogPath(form->AppDir(), time)] +=
                    win::ToAnsiLossless(FormatEventLine(form->Events().Row(i))) + "\r\n";
            }
        }
        EXPECT_EQ(LogFiles(), lineByLine);
        EXPECT_TRUE(ui.messages.empty());
    }
}

// There is one time per batch: 23:59:59 for the first batch and midnight for the second.
TEST_F(LogBatchesTest, WriteFailingInTheMiddleOfABatchKeepsEveryRowAndTellsOnce) {
    times_ = {{2026, 12, 11, 23, 59, 59}, {2026, 12, 12, 0, 0, 0}};  // one batch each
    const std::string secondDay = DailyLogPath(form->AppDir(), times_[1]);
    MakeDirectory(form->AppDir());
    MakeDirectory(form->AppDir() + "Log");
    // A directory sitting at the second day's file path makes that write fail partway through the
    // run.
    MakeDirectory(secondDay);  // a directory where the second day's file belongs
    form->RecordBatch(Encode({{1, "a.txt"}, {1, "b.txt"}}));
    form->RecordBatch(Encode({{1, "c.txt"}, {1, "d.txt"}}));

    // Rows are kept even though their log write failed.
    EXPECT_EQ(form->Events().size(), 4u);
    EXPECT_EQ(ReadTextFile(DailyLogPath(form->AppDir(), times_[0])),
              win::ToAnsi(FormatEventLine(form->Events().Row(0)) + "\r\n" +
                          FormatEventLine(form->Events().Row(1)) + "\r\n"));
    // Two rows fail to write, but only one message is shown, and it names the failing file.
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_THAT(ui.messages[0].text, HasSubstr(secondDay));
    EXPECT_THAT(form->StatusText(), HasSubstr("日志写入失败"));
}

}  // namespace
}  // namespace vemora::test
