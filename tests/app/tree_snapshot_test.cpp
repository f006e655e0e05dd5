/*
 * Tests TreeSnapshot, a bounded store of relative names with their attributes, size and time, and
 * DiffSnapshots, which compares two sealed snapshots. Helpers build a snapshot by adding entries
 * and sealing it, and read its names back through ForEach. Cases then apply Set, Erase and Rename
 * to keep a snapshot current, and check the entry bound and repeated names.
 */
#include "app/tree_snapshot.h"

#include <gmock/gmock.h>

namespace vemora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// TreeEntryInfo's fields are attributes, size and time, in that order, as File shows.
constexpr TreeEntryInfo kDir{kDirectoryAttribute, 0, 100};
constexpr TreeEntryInfo kFile{0x20, 10, 100};

TreeEntryInfo File(uint64_t size, uint64_t time, uint32_t attributes = 0x20) {
    return {attributes, size, time};
}

struct Entry {
    const char* name;
    TreeEntryInfo info;
};

// Entries are added in the order given and then sealed. The bound is the entry count a snapshot
// may hold before it reports Overfull.
TreeSnapshot Snapshot(std::initializer_list<Entry> entries, size_t bound = TreeSnapshot::kDefaultMaxEntries) {
    TreeSnapshot snapshot(bound);
    for (const Entry& e : entries) snapshot.Add(e.name, e.info);
    snapshot.Seal();
    return snapshot;
}

// The expected lists below are sorted, so ForEach visits names in sorted order and comparing
// vectors checks that order too.
std::vector<std::string> Names(const TreeSnapshot& snapshot) {
    std::vector<std::string> names;
    snapshot.ForEach([&](std::string_view name, const TreeEntryInfo&) { names.emplace_back(name); });
    return names;
}

// Expected changes come in name order, with a deletion before a creation of the same name. The
// bool says whether the entry is a folder. A folder's time alone is no change, but its attributes
// are, and names compare case-sensitively.
TEST(TreeSnapshotDiff, ChangesBetweenTwoScans) {
    using K = TreeChange::Kind;
    const struct {
        const char* what;
        std::initializer_list<Entry> before, after;
        std::vector<TreeChange> changes;
    } cases[] = {
        {"unchanged", {{"a", kFile}, {"d", kDir}}, {{"d", kDir}, {"a", kFile}}, {}},
        {"created",
         {{"a", kFile}},
         {{"a", kFile}, {"b", kFile}, {"d", kDir}},
         {{K::kCreated, "b", false}, {K::kCreated, "d", true}}},
        {"deleted with its folder",
         {{"d", kDir}, {"d\\f", kFile}, {"e", kFile}},
         {{"e", kFile}},
         {{K::kDeleted, "d", true}, {K::kDeleted, "d\\f", false}}},
        {"file size", {{"a", File(1, 5)}}, {{"a", File(2, 5)}}, {{K::kModified, "a", false}}},
        {"file time", {{"a", File(1, 5)}}, {{"a", File(1, 6)}}, {{K::kModified, "a", false}}},
        {"file attributes", {{"a", File(1, 5)}}, {{"a", File(1, 5, 0x21)}}, {{K::kModified, "a", false}}},
        {"folder time moves with its children", {{"d", {0x10, 0, 1}}}, {{"d", {0x10, 0, 2}}}, {}},
        {"folder attributes", {{"d", {0x10, 0, 1}}}, {{"d", {0x12, 0, 1}}}, {{K::kModified, "d", true}}},
        {"renamed",
         {{"old", kFile}},
         {{"new", kFile}},
         {{K::kCreated, "new", false}, {K::kDeleted, "old", false}}},
        {"file became a folder",
         {{"x", kFile}},
         {{"x", kDir}},
         {{K::kDeleted, "x", false}, {K::kCreated, "x", true}}},
        {"case is a different name",
         {{"A", kFile}},
         {{"a", kFile}},
         {{K::kDeleted, "A", false}, {K::kCreated, "a", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The unchanged case lists its entries in a different order in each scan, so the diff must
        // not depend on the order of Add.
        EXPECT_EQ(DiffSnapshots(Snapshot(c.before), Snapshot(c.after)), c.changes);
    }
}

// With either side past its bound, DiffSnapshots gives no changes at all rather than a partial
// list; Overfull is how the caller learns why.
TEST(TreeSnapshotDiff, OverfullSnapshotGivesNoChangesAndSaysSo) {
    TreeSnapshot full = Snapshot({{"a", kFile}, {"b", kFile}, {"c", kFile}}, 2);
    EXPECT_TRUE(full.Overfull());
    EXPECT_THAT(DiffSnapshots(full, Snapshot({})), IsEmpty());
    EXPECT_THAT(DiffSnapshots(Snapshot({}), full), IsEmpty());
    TreeSnapshot exact = Snapshot({{"a", kFile}, {"b", kFile}}, 2);
    EXPECT_FALSE(exact.Overfull()) << "the bound itself fits";
    // Set after Seal counts against the same bound: a third entry with bound 2 makes the snapshot
    // Overfull.
    exact.Set("c", kFile);
    EXPECT_TRUE(exact.Overfull()) << "records past the bound";
}

TEST(TreeSnapshot, RecordsKeepItCurrent) {
    const struct {
        const char* what;
        void (*apply)(TreeSnapshot&);
        std::vector<std::string> names;
    } cases[] = {
        {"created", [](TreeSnapshot& s) { s.Set("d\\new", kFile); }, {"d", "d\\f", "d\\g", "d\\new", "e"}},
        {"erased folder takes its children", [](TreeSnapshot& s) { s.Erase("d"); }, {"e"}},
        {"erased name is not its prefix", [](TreeSnapshot& s) { s.Erase("d\\f"); }, {"d", "d\\g", "e"}},
        {"renamed folder takes its children",
         [](TreeSnapshot& s) { s.Rename("d", "z"); },
         {"e", "z", "z\\f", "z\\g"}},
        {"erased then created again",
         [](TreeSnapshot& s) {
             s.Erase("e");
             s.Set("e", kDir);
         },
         {"d", "d\\f", "d\\g", "e"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same four entries, given unsorted. Erase and Rename reach d's
        // children through the backslash, but not a name that merely starts with the same letters.
        TreeSnapshot snapshot = Snapshot({{"e", kFile}, {"d", kDir}, {"d\\f", kFile}, {"d\\g", kFile}});
        c.apply(snapshot);
        EXPECT_EQ(Names(snapshot), c.names);
        // The size must match what ForEach visits, so children removed with their folder are not
        // still counted.
        EXPECT_EQ(snapshot.size(), c.names.size());
    }
}

// Enough changes to merge them into the sorted block several times: nothing is lost or doubled.
TEST(TreeSnapshot, ManyRecordsMergeIntoTheBlock) {
    TreeSnapshot snapshot = Snapshot({{"keep", kFile}});
    for (int i = 0; i < 20000; ++i) snapshot.Set("f" + std::to_string(i), File(i, 1));
    for (int i = 0; i < 20000; i += 2) snapshot.Erase("f" + std::to_string(i));
    // 20000 Sets and then 10000 Erases of the even names leave the 10000 odd names plus keep,
    // which is 10001.
    ASSERT_EQ(snapshot.size(), 10001u);
    EXPECT_EQ(snapshot.Find("f7"), File(7, 1));
    EXPECT_EQ(snapshot.Find("f8"), std::nullopt);
    EXPECT_EQ(snapshot.Find("keep"), kFile);
    EXPECT_EQ(Names(snapshot).size(), 10001u);
}

// A name added twice before Seal is kept once, with the info of the later Add: File(2, 2).
TEST(TreeSnapshot, NameListedTwiceByTheWalkCountsOnceAsLastSeen) {
    const TreeSnapshot snapshot = Snapshot({{"a", File(1, 1)}, {"a", File(2, 2)}});
    EXPECT_EQ(snapshot.size(), 1u);
    EXPECT_EQ(snapshot.Find("a"), File(2, 2));
}

}  // namespace
}  // namespace vemora
