/*
 * Tests TextFinder, a substring search that ignores letter case, and QuickFilter, which keeps the
 * store indices of rows whose names contain the filter text, in the shown order. Apply reads that
 * order through one callback and names through another. Extend looks only at rows appended since
 * the last look, and DropFront shifts the kept indices down when the oldest rows leave the store.
 * ShownIndex maps a store index back to its position among the kept rows, or -1.
 */
#include "app/quick_filter.h"

#include <gmock/gmock.h>

#include <vector>

namespace vemora {
namespace {

using testing::ElementsAre;

TEST(TextFinder, ContainsWithoutRegardToCase) {
    const struct {
        const char* needle;
        const char* text;
        bool found;
    } cases[] = {
        {"rep", "Report.docx", true}, {"REP", "report.docx", true},   {"docx", "a.doc", false},
        {"", "anything", true},       {"报告", "年度报告.txt", true}, {"a.b", "aXb", false},
        {"ab", "aab", true},  // a first-character candidate that fails gives way to the next
        {"xx", "x", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextFinder(c.needle).In(c.text), c.found) << c.needle << " / " << c.text;
}

// A store of names and a shown order over it, as the list has them.
struct Fixture {
    std::vector<std::string> names;
    std::vector<size_t> order;  // shown -> store index
    std::string_view Name(size_t row) const { return names[row]; }
    void Apply(QuickFilter& filter, std::string_view text) const {
        filter.Apply(
            text, order.size(), [&](size_t shown) { return order[shown]; },
            [&](size_t row) { return Name(row); });
    }
};

std::vector<size_t> Shown(const QuickFilter& filter) {
    std::vector<size_t> rows;
    for (size_t i = 0; i < filter.size(); ++i) rows.push_back(filter.StoreIndex(i));
    return rows;
}

TEST(QuickFilter, KeepsShownOrderFollowsAppendsAndDrops) {
    Fixture list{{"a.TMP", "b.txt", "c.tmp", "d.doc"}, {3, 2, 1, 0}};  // sorted descending
    QuickFilter filter;
    // Shown order is d.doc, c.tmp, b.txt, a.TMP, so "tmp" keeps store rows 2 and 0 in that order.
    list.Apply(filter, "tmp");
    EXPECT_TRUE(filter.Active());
    EXPECT_THAT(Shown(filter), ElementsAre(2, 0));
    // Store row 0 is second among the kept rows; row 1, b.txt, was filtered out.
    EXPECT_EQ(filter.ShownIndex(0), 1);
    EXPECT_EQ(filter.ShownIndex(1), -1);

    list.names.push_back("e.tmp");
    list.names.push_back("f.txt");
    filter.Extend(list.names.size(), [&](size_t row) { return list.Name(row); });
    EXPECT_THAT(Shown(filter), ElementsAre(2, 0, 4));

    filter.DropFront(1);  // "a.TMP" leaves the store: every index moves up
    EXPECT_THAT(Shown(filter), ElementsAre(1, 3));
    list.names.erase(list.names.begin());
    list.names.push_back("g.tmp");
    filter.Extend(list.names.size(), [&](size_t row) { return list.Name(row); });
    // The drop lowered the filter's row count from six to five, so with six rows now only index 5
    // is new.
    EXPECT_THAT(Shown(filter), ElementsAre(1, 3, 5)) << "only the new row is looked at";

    filter.Clear();
    EXPECT_FALSE(filter.Active());
    EXPECT_EQ(filter.size(), 0u);
}

}  // namespace
}  // namespace vemora
