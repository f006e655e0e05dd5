/*
 * Checks how SendToList fills its entries from the folder registered as kCsidlSendTo in an
 * in-memory namespace: which items become entries, their case-insensitive order and icons,
 * refilling, the cap on the entry count, the mapping from command numbers back to entries, and the
 * empty result when no such folder exists. SendToLabel is checked separately for how it drops a
 * name's extension.
 */
#include "shell/send_to.h"

#include <gtest/gtest.h>

#include "shell/memory_namespace.h"

namespace vemora::shell {
namespace {

class SendToTest : public testing::Test {
  protected:
    // Builds root, then "C:", then "SendTo", and registers that last item as the special folder
    // the list reads.
    SendToTest() {
        MemoryItem& c = ns.Add(ns.Root(), "C:");
        sendTo = &ns.Add(c, "SendTo");
        ns.SetSpecial(kCsidlSendTo, *sendTo);
    }
    MemoryItem& File(const std::string& name, std::uint32_t extra = 0) {
        // Every item added through File carries kAttrFileSystem, plus any extra attribute bits
        // given.
        return ns.Add(*sendTo, name, kAttrFileSystem | extra);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : list.Entries()) names.push_back(e.name);
        return names;
    }

    MemoryNamespace ns;
    MemoryItem* sendTo;
    SendToList list;
};

TEST_F(SendToTest, FilesOnlySortedIgnoringCaseWithTheirIcons) {
    File("Mail Recipient.MAPIMail");
    MemoryItem& first = File("a.lnk");
    File("hidden.lnk", kAttrHidden);
    ns.Add(*sendTo, "Subfolder");
    File("Archive.zip", kAttrFolder | kAttrStream);
    File("Bluetooth.lnk");
    ns.Add(*sendTo, "Virtual", 0);  // no file-system path: no icon
    // The hidden item and "Subfolder" are left out, while Archive.zip with the folder and stream
    // bits and the attribute-less "Virtual" are kept. Entries sort ignoring case.
    ASSERT_TRUE(list.Fill(ns));
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.lnk", "Archive.zip", "Bluetooth.lnk",
                                                 "Mail Recipient.MAPIMail", "Virtual"}));
    EXPECT_EQ(list.Entries().front().icon, ns.SysIconIndex(ns.AbsoluteOf(first), false));
    // "Virtual" has no file-system attribute and sorts last, so its icon is -1.
    EXPECT_EQ(list.Entries().back().icon, -1);
}

TEST_F(SendToTest, FillingAgainFollowsTheFolder) {
    File("one.lnk");
    MemoryItem& two = File("two.lnk");
    ASSERT_TRUE(list.Fill(ns));
    ns.Remove(two);
    File("three.lnk");
    // A second Fill replaces the entries: the removed file is gone and nothing appears twice.
    ASSERT_TRUE(list.Fill(ns));
    EXPECT_EQ(Names(), (std::vector<std::string>{"one.lnk", "three.lnk"}))
        << "no entry twice, and none whose file went";
}

TEST_F(SendToTest, CommandNumbersStayBelowTheShells) {
    for (int i = 0; i < 1005; ++i) File("f" + std::to_string(10000 + i) + ".lnk");
    ASSERT_TRUE(list.Fill(ns));
    ASSERT_EQ(list.Entries().size(), SendToList::kMaxEntries);
    struct Case {
        unsigned command;
        const char* name;  // null: not ours
    };
    // Commands start at 1 and follow the sorted order, so 999 is the 999th name, f10998. Command 0
    // and any command past the cap return null.
    const Case cases[] = {{0, nullptr}, {1, "f10000.lnk"}, {999, "f10998.lnk"}, {1000, nullptr}};
    for (const auto& c : cases) {
        const SendToEntry* entry = list.ForCommand(c.command);
        if (!c.name) {
            EXPECT_EQ(entry, nullptr) << c.command;
        } else {
            ASSERT_NE(entry, nullptr) << c.command;
            EXPECT_EQ(entry->name, c.name);
        }
    }
}

TEST_F(SendToTest, NoSendToFolderGivesAnEmptyList) {
    File("one.lnk");
    ASSERT_TRUE(list.Fill(ns));
    MemoryNamespace bare;
    // Filling from a namespace without the special folder returns false and clears the entries of
    // the earlier fill.
    EXPECT_FALSE(list.Fill(bare));
    EXPECT_TRUE(list.Entries().empty());
    EXPECT_EQ(list.ForCommand(1), nullptr);
}

TEST(SendToLabel, DropsTheExtension) {
    const std::pair<const char*, const char*> cases[] = {
        {"Desktop (create shortcut).DeskLink", "Desktop (create shortcut)"},
        {"Notepad.lnk", "Notepad"},
        {"no extension", "no extension"},
        {".hidden", ".hidden"},
        {"a.b.lnk", "a.b"},
    };
    // Only the text after the last dot is dropped. A name whose only dot is its first character is
    // kept whole.
    for (const auto& [name, label] : cases) EXPECT_EQ(SendToLabel(name), label) << name;
}

}  // namespace
}  // namespace vemora::shell
