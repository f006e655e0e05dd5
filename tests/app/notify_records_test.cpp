/*
 * Tests ProcessNotifications, which turns a raw batch of change records into ChangeRecord values
 * with an action and a UTF-8 name. BatchBuilder lays out the basic form in little-endian bytes.
 * Each record has a 12-byte header holding the next-entry offset, the action and the name length
 * in bytes, then the UTF-16 name, padded to a multiple of four. Tests can build or corrupt exact
 * bytes this way. Other cases cover corrupted batches, unknown action codes and the extended form
 * with attributes.
 */
#include "app/notify_records.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

namespace vemora {
namespace {

// Builds a batch the way the system lays it out: DWORD-aligned records, the last with
// a zero next-entry offset.
class BatchBuilder {
  public:
    BatchBuilder& Add(uint32_t action, std::u16string_view name) {
        const size_t start = bytes_.size();
        // Back-patches the previous record's next-entry offset with the distance between the two
        // starts, so only the last record keeps the zero written below.
        if (lastRecord_ != kNone) Put32(lastRecord_, static_cast<uint32_t>(start - lastRecord_));
        lastRecord_ = start;
        // Header plus name: "new.txt" needs 12 + 14 = 26 bytes, rounded up to 28 below.
        bytes_.resize(start + 12 + name.size() * 2);
        Put32(start, 0);
        Put32(start + 4, action);
        Put32(start + 8, static_cast<uint32_t>(name.size() * 2));
        for (size_t i = 0; i < name.size(); ++i) {
            bytes_[start + 12 + 2 * i] = std::byte(name[i] & 0xFF);
            bytes_[start + 13 + 2 * i] = std::byte(name[i] >> 8);
        }
        bytes_.resize((bytes_.size() + 3) & ~size_t{3});
        return *this;
    }
    std::vector<std::byte>& bytes() { return bytes_; }

  private:
    // Marks that no record exists yet, so the first Add patches nothing.
    static constexpr size_t kNone = ~size_t{0};
    void Put32(size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes_[at + i] = std::byte(v >> (8 * i));
    }
    std::vector<std::byte> bytes_;
    size_t lastRecord_ = kNone;
};

std::vector<ChangeRecord> Decode(const std::vector<std::byte>& bytes) {
    return ProcessNotifications(bytes.data(), bytes.size());
}

// Matches a record by the text ActionName gives its action and by its decoded name.
MATCHER_P2(Record, action, name, "") {
    return std::string_view(ActionName(arg.action)) == action && arg.name == name;
}

TEST(ProcessNotifications, MultiRecordBatchInOrder) {
    BatchBuilder batch;
    batch.Add(kActionAdded, u"new.txt").Add(kActionRenamedOld, u"a.doc").Add(kActionRenamedNew, u"报告.doc");
    const auto records = Decode(batch.bytes());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_THAT(records[0], Record("ADDED", "new.txt"));
    EXPECT_THAT(records[1], Record("RENAME...", "a.doc"));
    EXPECT_THAT(records[2], Record("RENAMED", "报告.doc"));
}

TEST(ProcessNotifications, NameFillingWholeWordsIsExact) {
    // "ab" and "abcd" are 4 and 8 bytes: the next record follows with no padding.
    BatchBuilder batch;
    // The first record spans 16 bytes and the second 20.
    batch.Add(kActionModified, u"ab").Add(kActionRemoved, u"abcd").Add(kActionAdded, u"x");
    const auto records = Decode(batch.bytes());
    ASSERT_EQ(records.size(), 3u);
    EXPECT_THAT(records[0], Record("MODIFIED", "ab"));
    EXPECT_THAT(records[1], Record("DELETED", "abcd"));
    EXPECT_THAT(records[2], Record("ADDED", "x"));
}

// Even an empty buffer yields one record with neither action nor name.
TEST(ProcessNotifications, ZeroByteBatchIsOneEmptyRecord) {
    const auto records = ProcessNotifications(nullptr, 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_THAT(records[0], Record("", ""));
}

TEST(ProcessNotifications, SubdirectoryNameAndUnknownAction) {
    BatchBuilder batch;
    batch.Add(kActionAdded, u"sub\\f.txt").Add(9, u"odd");
    const auto records = Decode(batch.bytes());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0], Record("ADDED", "sub\\f.txt"));
    EXPECT_THAT(records[1], Record("", "odd"));
}

// Two records of 32 bytes each make 64: 12 + 18 padded up from 30, then 12 + 20. Setting bytes 8
// and 9 claims a 65535-byte first name, yet both records still come out. Setting bytes 0 and 1
// points the next offset at 0xFFF0, past the end, so only the first does. Cutting to 7 bytes
// leaves no whole header. Cutting to 40 leaves 8 of the second header's 12 bytes. Cutting one byte
// clips only the last name.
TEST(ProcessNotifications, HostileBatchesStayInBounds) {
    const struct {
        const char* what;
        void (*corrupt)(std::vector<std::byte>&);
        size_t records;
    } cases[] = {
        {"name longer than the data",
         [](auto& b) {
             b[8] = std::byte(0xFF);
             b[9] = std::byte(0xFF);
         },
         2},
        {"next offset past the end",
         [](auto& b) {
             b[0] = std::byte(0xF0);
             b[1] = std::byte(0xFF);
         },
         1},
        {"truncated header", [](auto& b) { b.resize(7); }, 0},
        {"last name cut short", [](auto& b) { b.resize(b.size() - 1); }, 2},
        {"last header cut short", [](auto& b) { b.resize(40); }, 1},
    };
    for (const auto& c : cases) {
        BatchBuilder batch;
        batch.Add(kActionAdded, u"first.txt").Add(kActionAdded, u"second.txt");
        c.corrupt(batch.bytes());
        const auto records = Decode(batch.bytes());
        EXPECT_EQ(records.size(), c.records) << c.what;
        if (!records.empty()) {
            EXPECT_EQ(records[0].name.substr(0, 9), "first.txt") << c.what;  // a bad length may add padding
        }
    }
}

// The extended form: times, sizes and attributes before the name length; the name at 84.
TEST(ProcessNotifications, ExtendedRecordsCarryAttributes) {
    std::vector<std::byte> bytes;
    const auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = std::byte(v >> (8 * i));
    };
    const auto add = [&](uint32_t action, uint32_t attributes, std::u16string_view name, bool last) {
        const size_t start = bytes.size();
        // An extended record is 84 header bytes plus the name, rounded to a multiple of eight:
        // "gone.txt" needs 100 and takes 104.
        bytes.resize(start + ((84 + name.size() * 2 + 7) & ~size_t{7}),
                     std::byte{0x5A});  // filler in the times
        put32(start, last ? 0 : static_cast<uint32_t>(bytes.size() - start));
        put32(start + 4, action);
        // Attributes sit at offset 56 and the name length at 80; the times and sizes stay filler.
        put32(start + 56, attributes);
        put32(start + 80, static_cast<uint32_t>(name.size() * 2));
        for (size_t i = 0; i < name.size(); ++i) {
            bytes[start + 84 + 2 * i] = std::byte(name[i] & 0xFF);
            bytes[start + 85 + 2 * i] = std::byte(name[i] >> 8);
        }
    };
    add(kActionRemoved, 0x20, u"gone.txt", false);
    add(kActionRenamedOld, 0x10, u"目录", true);
    const auto records = ProcessNotifications(bytes.data(), bytes.size(), RecordFormat::kExtended);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0], Record("DELETED", "gone.txt"));
    EXPECT_EQ(records[0].attributes, 0x20u);
    EXPECT_THAT(records[1], Record("RENAME...", "目录"));
    EXPECT_EQ(records[1].attributes, 0x10u);
    // A basic-form record carries no attribute field, so its attributes decode as zero.
    EXPECT_FALSE(Decode(BatchBuilder().Add(kActionAdded, u"a").bytes())[0].attributes);
}

TEST(ActionName, CodesOutsideTheTableAreEmpty) {
    const std::pair<uint32_t, const char*> cases[] = {{0, ""},         {1, "ADDED"},     {2, "DELETED"},
                                                      {3, "MODIFIED"}, {4, "RENAME..."}, {5, "RENAMED"},
                                                      {6, ""},         {0xFFFFFFFF, ""}};
    // Codes 1 to 5 have names; 0, 6 and the largest code map through ActionFromCode to an action
    // with an empty name.
    for (const auto& [code, name] : cases) EXPECT_STREQ(ActionName(ActionFromCode(code)), name) << code;
}

}  // namespace
}  // namespace vemora
