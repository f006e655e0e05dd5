/*
 * Table-driven tests of the shell tree's drag-and-drop rules: refusing to drop folders onto
 * themselves or their descendants, bounds-checked reading of a shell ID-list array block, the drop
 * effect chosen from keys and allowed effects, and the drag loop's continue, drop or cancel
 * choice. They also cover throttled edge scrolling, hover auto-open, the call order forwarded to
 * an item drop target, and auto-opening tree folders whose enumeration fails. Most tests build
 * items in a MemoryNamespace and work on the absolute ID lists AbsoluteOf returns. Each loop
 * streams its inputs into the failure message so a broken row can be found.
 */
#include "shell/tree_drag_drop.h"

#include <gtest/gtest.h>

#include <functional>

#include "shell/memory_namespace.h"
#include "shell/shell_tree.h"

namespace vemora::shell {
namespace {

// The tree is C: holding work/a/b, other and work2. A drop is refused when any dragged folder is
// the target or one of its ancestors, so other plus a onto b is refused while other plus a onto
// work is not. Work onto work2 shows that a name beginning with the dragged folder's name does not
// count as being below it.
TEST(TreeDragDrop, NoFolderGoesIntoItselfOrBelowIt) {
    MemoryNamespace ns;
    MemoryItem& c = ns.Add(ns.Root(), "C:");
    MemoryItem& work = ns.Add(c, "work");
    MemoryItem& a = ns.Add(work, "a");
    MemoryItem& b = ns.Add(a, "b");
    MemoryItem& other = ns.Add(c, "other");
    MemoryItem& workLike = ns.Add(c, "work2");
    const auto abs = [&](MemoryItem& item) { return ns.AbsoluteOf(item); };
    struct Case {
        std::vector<MemoryItem*> dragged;
        MemoryItem* target;
        bool refused;
    };
    const Case cases[] = {
        {{&work}, &work, true},    {{&work}, &a, true},      {{&work}, &b, true},
        {{&work}, &c, false},      {{&work}, &other, false}, {{&work}, &workLike, false},
        {{&a}, &work, false},      {{&other, &a}, &b, true}, {{&other, &a}, &work, false},
        {{&b}, &ns.Root(), false},
    };
    for (const auto& c : cases) {
        std::vector<IdList> dragged;
        std::string names;
        for (MemoryItem* item : c.dragged) {
            dragged.push_back(abs(*item));
            // The names only label a failing row.
            names += item->name + " ";
        }
        EXPECT_EQ(DropsIntoItself(ns, dragged, abs(*c.target)), c.refused)
            << names << "onto " << c.target->name;
    }
}

// A block as the shell builds it: count, offsets, then the lists.
std::vector<std::uint8_t> IdListArrayBlock(const IdList& parent, const std::vector<IdList>& items) {
    std::vector<std::uint8_t> block;
    // Writes each 32-bit value least significant byte first, so 0x0104 becomes 04 01 00 00.
    const auto put = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) block.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(static_cast<std::uint32_t>(items.size()));
    // The first list starts after the count and items.size() + 1 offsets, one for the parent and
    // one per item; with two items that is 4 + 4 * 3 = 16.
    std::uint32_t at = 4 + 4 * static_cast<std::uint32_t>(items.size() + 1);
    put(at);
    // Each following offset adds the byte length of the list before it, so the offsets follow the
    // order in which the lists are appended below.
    at += static_cast<std::uint32_t>(parent.bytes().size());
    for (const IdList& item : items) {
        put(at);
        at += static_cast<std::uint32_t>(item.bytes().size());
    }
    // Parent first, then the items in order, matching the offsets written above.
    block.insert(block.end(), parent.bytes().begin(), parent.bytes().end());
    for (const IdList& item : items) block.insert(block.end(), item.bytes().begin(), item.bytes().end());
    return block;
}

TEST(TreeDragDrop, ShellIdListArrayIsReadSafely) {
    const IdList parent = IdList::FromItems({{1, 2}, {3}});
    const IdList one = IdList::FromItems({{7, 7, 7}}), two = IdList::FromItems({{8}});
    const std::vector<std::uint8_t> good = IdListArrayBlock(parent, {one, two});
    const auto read = ParseShellIdListArray(good);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->parent, parent);
    EXPECT_EQ(read->items, (std::vector<IdList>{one, two}));
    // Absolute joins the parent's items to each item's, giving one full list per dragged item.
    EXPECT_EQ(read->Absolute(), (std::vector<IdList>{IdList::FromItems({{1, 2}, {3}, {7, 7, 7}}),
                                                     IdList::FromItems({{1, 2}, {3}, {8}})}));
    // With an empty parent, each absolute list equals the item itself.
    const auto desktopOnly = ParseShellIdListArray(IdListArrayBlock(IdList::Empty(), {one}));
    ASSERT_TRUE(desktopOnly.has_value());
    EXPECT_EQ(desktopOnly->Absolute(), std::vector<IdList>{one});

    struct Case {
        const char* damage;
        std::function<void(std::vector<std::uint8_t>&)> apply;
    };
    // Each damage is applied to a fresh copy of the good block, and the parse must fail rather
    // than read outside the block. Byte 3 is the count's high byte, so 0x40 asks for more than a
    // billion offsets. Byte 8 is the low byte of the first item's offset and byte 12 the low byte
    // of the second's.
    const Case cases[] = {
        {"too short for a count", [](auto& b) { b.resize(3); }},
        {"no room for the offsets",
         [](auto& b) {
             // A count of zero still needs the parent's 4-byte offset, but only one byte follows
             // the count.
             b = {0, 0, 0, 0, 10};
         }},
        {"a count the block cannot hold", [](auto& b) { b[3] = 0x40; }},
        {"an offset past the end", [](auto& b) { b[8] = 0xFF; }},
        {"the last list cut short", [](auto& b) { b.pop_back(); }},
        {"an offset into the middle of a count",
         [](auto& b) { b[12] = static_cast<std::uint8_t>(b.size() - 3); }},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bad = good;
        c.apply(bad);
        EXPECT_FALSE(ParseShellIdListArray(bad).has_value()) << c.damage;
    }
}

TEST(TreeDragDrop, EffectFromKeys) {
    constexpr std::uint32_t all = kDropCopy | kDropMove | kDropLink;
    struct Case {
        std::uint32_t keys, allowed, effect;
    };
    // With no modifier, a left drag picks move, else copy, else link, as far as the allowed set
    // permits. Control asks for copy, Shift for move, and Control with Shift or Alt for link. A
    // request outside the allowed set gives kDropNone instead of falling back, and kDropScroll in
    // the allowed set plays no part in the choice.
    const Case cases[] = {
        {kKeyLButton, all, kDropMove},
        {kKeyLButton, kDropCopy | kDropLink, kDropCopy},
        {kKeyLButton, kDropLink, kDropLink},
        {kKeyLButton | kKeyControl, all, kDropCopy},
        {kKeyLButton | kKeyShift, all, kDropMove},
        {kKeyLButton | kKeyControl | kKeyShift, all, kDropLink},
        {kKeyLButton | kKeyAlt, all, kDropLink},
        // Asking for what the source does not allow drops nothing.
        {kKeyLButton | kKeyShift, kDropCopy, kDropNone},
        {kKeyLButton | kKeyControl, kDropMove, kDropNone},
        {kKeyLButton, kDropNone, kDropNone},
        {kKeyLButton, kDropScroll | kDropCopy, kDropCopy},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EffectFromKeys(c.keys, c.allowed), c.effect)
            << std::hex << c.keys << " within " << c.allowed;
    }
}

TEST(TreeDragDrop, DragLoopEndsOnReleaseEscapeOrTheOtherButton) {
    struct Case {
        bool escape;
        std::uint32_t keys, button;
        DragNext next;
    };
    // Escape cancels. Releasing the dragging button drops, whatever modifiers are still held.
    // Pressing another mouse button during the drag cancels, for a right-button drag as much as
    // for a left one.
    const Case cases[] = {
        {false, kKeyLButton, kKeyLButton, DragNext::kContinue},
        {false, kKeyLButton | kKeyControl, kKeyLButton, DragNext::kContinue},
        {false, 0, kKeyLButton, DragNext::kDrop},
        {false, kKeyShift, kKeyLButton, DragNext::kDrop},
        {true, kKeyLButton, kKeyLButton, DragNext::kCancel},
        {false, kKeyLButton | kKeyRButton, kKeyLButton, DragNext::kCancel},
        {false, kKeyRButton, kKeyRButton, DragNext::kContinue},
        {false, 0, kKeyRButton, DragNext::kDrop},
        {false, kKeyRButton | kKeyMButton, kKeyRButton, DragNext::kCancel},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContinueDrag(c.escape, c.keys, c.button), c.next)
            << c.escape << " " << c.keys << " " << c.button;
    }
}

TEST(TreeDragDrop, AutoScrollNearTheEdgesAtMostEvery100Ms) {
    // One instance keeps the time of its last scroll across all the steps.
    DragAutoScroll scroll;
    struct Step {
        Point at;
        std::uint64_t ms;
        int dx, dy;
    };
    // A 200 x 100 client area.
    const Step steps[] = {
        {{100, 50}, 1000, 0, 0}, {{25, 50}, 1000, -1, 0}, {{10, 50}, 1050, 0, 0},   {{10, 50}, 1100, -1, 0},
        {{174, 50}, 1200, 1, 0}, {{173, 50}, 1300, 0, 0}, {{100, 19}, 1400, 0, -1}, {{100, 20}, 1500, 0, 0},
        {{100, 80}, 1600, 0, 1}, {{5, 95}, 1700, -1, 1},  {{100, 50}, 1750, 0, 0},  {{100, 79}, 1800, 0, 0},
    };
    // From the rows, x = 25 and x = 174 scroll while 173 does not, and y = 19 and y = 80 scroll
    // while 20 and 79 do not. A scroll needs at least 100 ms since the previous one: after the
    // scroll at 1000 the left edge is ignored at 1050, and at 1100 it scrolls again. A corner such
    // as 5,95 scrolls both ways in one step.
    for (const auto& s : steps) {
        const auto step = scroll.Next(s.at, 200, 100, s.ms);
        EXPECT_EQ(step.dx, s.dx) << s.at.x << "," << s.at.y << " at " << s.ms;
        EXPECT_EQ(step.dy, s.dy) << s.at.x << "," << s.at.y << " at " << s.ms;
    }
}

TEST(TreeDragDrop, AutoOpenAfterResting) {
    struct Step {
        Point at;
        std::uint64_t ms;
        bool open;
    };
    // Hover 4 x 6 pixels, 300 ms: the resting rectangle runs from -2,-3 to +4,+6 around the rest.
    const Step steps[] = {
        {{50, 50}, 0, false},   {{53, 55}, 299, false}, {{48, 47}, 300, true},  {{54, 50}, 310, false},
        {{54, 50}, 600, false}, {{54, 50}, 610, true},  {{54, 46}, 700, false}, {{54, 46}, 1000, true},
    };
    // With the rest at 50,50, the point 53,55 at 299 ms is still inside but too early, and 48,47
    // at 300 ms, on the low corner, opens. At 310, 54,50 starts a new rest, so the next opening
    // comes 300 ms later at 610. The point 54,46 lies 4 above 50, beyond the reach of 3 upward,
    // and restarts the clock until 1000.
    DragAutoOpen open(4, 6, 300);
    for (const auto& s : steps)
        EXPECT_EQ(open.Rested(s.at, s.ms), s.open) << s.at.x << "," << s.at.y << " at " << s.ms;

    DragAutoOpen defaults(0, 0, 0);  // 2 x 2 pixels, 400 ms
    EXPECT_FALSE(defaults.Rested({10, 10}, 0));
    EXPECT_FALSE(defaults.Rested({11, 11}, 399));
    // 11,11 falls within the default rectangle around 10,10, so 400 ms after the rest began it
    // opens.
    EXPECT_TRUE(defaults.Rested({11, 11}, 400));
    EXPECT_FALSE(defaults.Rested({12, 10}, 800)) << "two pixels away is a new rest";
}

// Records the calls an item drop target gets.
class RecordingTarget : public ItemDropTarget {
  public:
    // The results the two hover calls return, set per case.
    HResult enterResult = kOk, overResult = kOk;
    std::uint32_t answer = kDropCopy;  // what the target says over it
    // Each call appends its name, so a test compares the whole call order as one string.
    std::string calls;

    HResult DragEnter(std::uint32_t, Point, std::uint32_t& effect) override {
        calls += "enter ";
        effect = answer;
        return enterResult;
    }
    HResult DragOver(std::uint32_t, Point, std::uint32_t& effect) override {
        calls += "over ";
        effect = answer;
        return overResult;
    }
    HResult DragLeave() override {
        calls += "leave ";
        return kOk;
    }
    HResult Drop(std::uint32_t, Point, std::uint32_t& effect) override {
        calls += "drop ";
        // Drop answers only with effects that are both in the target's answer and in what it was
        // offered.
        effect = answer & effect;
        return kOk;
    }
};

TEST(TreeDragDrop, ItemTargetsAreAlwaysLeftOrDroppedOn) {
    struct Case {
        const char* what;
        HResult enter, over;
        std::uint32_t answer, allowed;
        const char* askCalls;
        std::uint32_t asked;
        const char* dropCalls;
        std::uint32_t dropped;
    };
    // AskItemTarget follows a successful enter with over and then leave. It returns kDropNone when
    // the target answers none, answers outside the allowed set, or fails DragOver, and a failed
    // DragEnter gets no further call. DropOnItemTarget calls Drop only where asking would give an
    // effect, and calls leave otherwise.
    const Case cases[] = {
        {"takes it", kOk, kOk, kDropCopy, kDropCopy | kDropMove, "enter over leave ", kDropCopy,
         "enter over drop ", kDropCopy},
        {"says no", kOk, kOk, kDropNone, kDropCopy, "enter over leave ", kDropNone, "enter over leave ",
         kDropNone},
        {"answers outside what is allowed", kOk, kOk, kDropLink, kDropCopy, "enter over leave ", kDropNone,
         "enter over leave ", kDropNone},
        {"fails over", kOk, kFail, kDropCopy, kDropCopy, "enter over leave ", kDropNone, "enter over leave ",
         kDropNone},
        {"fails to enter", kFail, kOk, kDropCopy, kDropCopy, "enter ", kDropNone, "enter ", kDropNone},
    };
    for (const auto& c : cases) {
        RecordingTarget asked;
        asked.enterResult = c.enter;
        asked.overResult = c.over;
        asked.answer = c.answer;
        EXPECT_EQ(AskItemTarget(asked, kKeyLButton, {}, c.allowed), c.asked) << c.what;
        EXPECT_EQ(asked.calls, c.askCalls) << c.what;

        RecordingTarget dropped;
        dropped.enterResult = c.enter;
        dropped.overResult = c.over;
        dropped.answer = c.answer;
        // Starting at 99 shows that the effect is written on every path, including a failed enter.
        std::uint32_t effect = 99;
        DropOnItemTarget(dropped, kKeyLButton, {}, c.allowed, effect);
        EXPECT_EQ(effect, c.dropped) << c.what;
        EXPECT_EQ(dropped.calls, c.dropCalls) << c.what;
    }
}

TEST(TreeDragDrop, AutoOpenExpandsAFolderOrDropsItsButton) {
    MemoryNamespace ns;
    MemoryItem& c = ns.Add(ns.Root(), "C:");
    // Only full gets a child that can be read.
    ns.Add(ns.Add(c, "full"), "inside");
    MemoryItem& unreadable = ns.Add(c, "unreadable");
    ns.Add(unreadable, "hidden from us");
    MemoryItem& broken = ns.Add(c, "broken");
    ns.Add(broken, "child");
    TRzCustomShellTree tree(ns);
    tree.SelectedLocation().SetFileSystemPath("C:\\");
    tree.FillTree();
    // These failures hit only when the folders themselves are enumerated; the assertion below
    // still finds every child of the drive marked as having children.
    unreadable.enumResult = kAccessDenied;
    broken.endResult = kAccessDenied;  // the enumeration fails half-way
    ns.criticalErrorsSuppressed = false;
    TreeNode* drive = tree.Selected();
    ASSERT_NE(drive, nullptr);
    tree.Expand(*drive);
    struct Case {
        const char* name;
        bool open;
        bool hasChildren;
    };
    // Full opens. Unreadable stays closed and loses its expand button, with no children. Broken
    // stays closed but keeps its button or its children.
    const Case cases[] = {{"full", true, true}, {"unreadable", false, false}, {"broken", false, true}};
    for (const auto& cs : cases) {
        TreeNode* node = nullptr;
        for (auto& child : drive->children) {
            if (child->text == cs.name) node = child.get();
        }
        ASSERT_NE(node, nullptr) << cs.name;
        ASSERT_TRUE(node->hasChildren) << cs.name;
        // A failed enumeration must not throw out of AutoOpen.
        EXPECT_NO_THROW(EXPECT_EQ(tree.AutoOpen(*node), cs.open) << cs.name);
        EXPECT_EQ(node->expanded, cs.open) << cs.name;
        EXPECT_EQ(node->hasChildren || !node->children.empty(), cs.hasChildren) << cs.name;
    }
    // No case may raise an error box, even with critical errors no longer suppressed.
    EXPECT_EQ(ns.errorBoxes, 0);
}

}  // namespace
}  // namespace vemora::shell
