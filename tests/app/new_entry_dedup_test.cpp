// The entries of a new folder, from its scan and from the records, each shown once.
#include "app/new_entry_dedup.h"

#include <gmock/gmock.h>

namespace vemora {
namespace {

using testing::ElementsAreArray;

// One step: a scan beginning ("[D") or ending ("]D"), a record ("+N" created, ">N" renamed
// in, "-N" deleted, "<N" renamed away, "~N" modified), an entry the scan found ("?N"), a
// rescan asked for ("!") and all rescans over ("."), or a creation ("*N") or removal ("#N") a
// rescan found.
bool Step(NewEntryDedup& dedup, const std::string& step) {
    const std::string name = step.substr(1);
    switch (step[0]) {
        case '[':
            dedup.ScanStarted(name);
            return true;
        case ']':
            dedup.ScanEnded(name);
            return true;
        case '+':
            return dedup.KeepRecord(ChangeAction::kAdded, name);
        case '>':
            return dedup.KeepRecord(ChangeAction::kRenamedNew, name);
        case '-':
            return dedup.KeepRecord(ChangeAction::kRemoved, name);
        case '<':
            return dedup.KeepRecord(ChangeAction::kRenamedOld, name);
        case '~':
            return dedup.KeepRecord(ChangeAction::kModified, name);
        case '?':
            return dedup.KeepScanned(name);
        case '!':
            dedup.RescanAsked();
            return true;
        case '.':
            dedup.RescansOver();
            return true;
        case '*':
            return dedup.KeepRescanned(ChangeAction::kAdded, name);
        case '#':
            return dedup.KeepRescanned(ChangeAction::kRemoved, name);
    }
    ADD_FAILURE() << step;
    return false;
}

TEST(NewEntryDedup, EachCreatedEntryShowsOnce) {
    const struct {
        const char* what;
        std::vector<std::string> steps;
        std::vector<bool> kept;  // per step
    } cases[] = {
        {"the scan first, the record later: the record is dropped",
         {"[d", "?d\\a", "]d", "+d\\a"},
         {true, true, true, false}},
        {"the record first: the scan skips the entry",
         {"[d", "+d\\a", "?d\\a", "]d"},
         {true, true, false, true}},
        {"a name renamed in counts as reported, both ways",
         {"[d", ">d\\a", "?d\\a", "?d\\b", ">d\\b", "]d"},
         {true, true, false, true, false, true}},
        {"letter case does not make another name",
         {"[d", "+D\\A.TXT", "?d\\a.txt", "?d\\b", "]d", "+d\\B"},
         {true, true, false, true, true, false}},
        {"the scan's nothing to do with names outside its folder",
         {"[d", "+e\\a", "?e\\a", "]d"},
         {true, true, true, true}},
        {"a modification is always its own row", {"[d", "?d\\a", "~d\\a", "]d"}, {true, true, true, true}},
        {"deleted and created again: news from either side",
         {"[d", "?d\\a", "-d\\a", "+d\\a", "]d", "[d", "+d\\b", "<d\\b", "?d\\b", "]d"},
         {true, true, true, true, true, true, true, true, true, true}},
        {"a folder gone takes what the scan found below it",
         {"[d", "?d\\e\\f", "-d\\e", "]d", "+d\\e\\f"},
         {true, true, true, true, true}},
        {"two scans over the same entry show it once",
         {"[d", "[d\\e", "?d\\e\\f", "?d\\e\\f", "]d\\e", "]d"},
         {true, true, true, false, true, true}},
        {"records are kept in mind only while a scan lists their folder",
         {"[d", "]d", "+d\\a", "[d", "?d\\a", "]d"},
         {true, true, true, true, true, true}},
        {"a nested scan ending leaves the outer one's records",
         {"[d", "[d\\e", "+d\\a", "]d\\e", "?d\\a", "]d"},
         {true, true, true, true, false, true}},
        {"a creation a rescan found: its record queued behind the overflow is dropped, once",
         {"*a", "+a", "-a", "+a"},
         {true, false, true, true}},
        {"a removal a rescan found: its late record is dropped, a renaming away too",
         {"#a", "-a", "#b", "<b", "+b"},
         {true, false, true, false, true}},
        {"a modification leaves what the rescan found in mind", {"*a", "~a", ">A"}, {true, true, false}},
        {"the name moved on before the record came: the record is news",
         {"*a", "-a", "+a", "#b", "+b", "-b"},
         {true, true, true, true, true, true}},
        {"recorded after the rescan was asked: what the rescan found of it is dropped",
         {"!", "+a", "-b", "*a", "#b", "#a"},
         {true, true, true, false, false, true}},
        {"the last record of a name decides, and only until the rescans are over",
         {"!", "+a", "-a", "*a", "+c", ".", "*c"},
         {true, true, true, true, true, true, true}},
        {"records before a rescan was asked are in its snapshot, not kept in mind",
         {"+a", "!", "*a"},
         {true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewEntryDedup dedup;
        std::vector<bool> kept;
        for (const std::string& step : c.steps) kept.push_back(Step(dedup, step));
        EXPECT_THAT(kept, ElementsAreArray(c.kept));
    }
}

TEST(NewEntryDedup, ScannedNamesAreBounded) {
    NewEntryDedup dedup(2);
    dedup.ScanStarted("d");
    for (const char* name : {"d\\a", "d\\b", "d\\c"}) EXPECT_TRUE(dedup.KeepScanned(name));
    dedup.ScanEnded("d");
    EXPECT_LE(dedup.Remembered(), 2u);
    // The oldest is forgotten: its late record shows a second row rather than none.
    EXPECT_TRUE(dedup.KeepRecord(ChangeAction::kAdded, "d\\a"));
    EXPECT_FALSE(dedup.KeepRecord(ChangeAction::kAdded, "d\\c"));

    // A name recorded twice while a rescan is asked for takes one place: the bound forgets by
    // names, so a third name does not take the first one's latest state away.
    NewEntryDedup rescans(2);
    rescans.RescanAsked();
    for (ChangeAction action : {ChangeAction::kAdded, ChangeAction::kRemoved})
        rescans.KeepRecord(action, "a");
    rescans.KeepRecord(ChangeAction::kAdded, "b");
    EXPECT_FALSE(rescans.KeepRescanned(ChangeAction::kRemoved, "a")) << "the record of its removal showed it";
}

}  // namespace
}  // namespace vemora
