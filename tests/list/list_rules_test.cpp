/*
 * Table-driven checks of the list's pure decision helpers: how wide the last column becomes, which
 * context menu opens and whether a system menu request is taken, when a label edit may start,
 * where the navigation keys move the focus, how wheel deltas turn into pixels, and which
 * background colour applies. Each helper takes a small input struct or plain values, so each case
 * traces one rule by its numbers.
 */
#include "list/list_rules.h"

#include <gtest/gtest.h>

#include <vector>

namespace vemora::list {
namespace {

// The result is the client width minus the other columns, minus 17 when reserve is set. It is
// nullopt when that is 0 or less, and it is raised to 5 when smaller. For example, 585 -
// (18+120+50+70) = 327, and 500 - 496 = 4 becomes 5.
TEST(ResizeLastColumn, FillsTheRestOrKeepsTheWidth) {
    const struct {
        const char* what;
        std::vector<int> widths;
        int client;
        bool reserve;
        std::optional<int> expected;
    } kCases[] = {
        {"the rest of the event list", {18, 120, 50, 70, 100}, 585, false, 327},
        {"columns wider than the client area", {300, 300, 50}, 500, false, std::nullopt},
        {"exactly as wide", {250, 250, 50}, 500, false, std::nullopt},
        {"a difference of 4 gives 5", {246, 250, 50}, 500, false, 5},
        {"a difference of 1 gives 5", {249, 250, 50}, 500, false, 5},
        {"a difference of 5", {245, 250, 50}, 500, false, 5},
        {"a difference of 6", {244, 250, 50}, 500, false, 6},
        {"room for the scroll bar when empty", {100, 50}, 400, true, 283},
        {"one column fills all", {10}, 400, false, 400},
        {"no columns", {}, 400, false, std::nullopt},
    };
    for (const auto& c : kCases) {
        // The 17 is what the reserve case subtracts: 400 - 100 - 17 = 283.
        EXPECT_EQ(ResizeLastColumn({c.widths, c.client, 17, c.reserve}), c.expected) << c.what;
    }
}

TEST(ChooseContextMenu, ItemOrListMenuByFocusAndSelection) {
    using R = MenuRequest;
    // An item menu with index -1 is the one opened at the pointer. A default MenuChoice means no
    // menu.
    const MenuChoice none{}, list{MenuChoice::kListMenu, -1}, atPointer{MenuChoice::kItemMenu, -1};
    const struct {
        const char* what;
        MenuRequest request;
        MenuState state;
        // With the menu key, a selected focused row (4) gets its own item menu. Otherwise a
        // selected row (2) gets it. With no selection (-1) the list menu opens. A right-click
        // elsewhere with nothing focused opens the list menu only when the fourth state field is
        // true.
        MenuChoice expected;
    } kCases[] = {
        {"right-click on an item", R::kRightClickOnItem, {}, atPointer},
        {"elsewhere, nothing focused", R::kRightClickElsewhere, {-1, false, -1, true}, list},
        {"elsewhere, nothing focused, no auto popup", R::kRightClickElsewhere, {-1, false, -1, false}, none},
        {"key, focused and selected", R::kMenuKey, {4, true, 2, true}, {MenuChoice::kItemMenu, 4}},
        {"key, focused but another selected", R::kMenuKey, {4, false, 2, true}, {MenuChoice::kItemMenu, 2}},
        {"key, focused, nothing selected", R::kMenuKey, {4, false, -1, true}, list},
        {"elsewhere, focused and selected",
         R::kRightClickElsewhere,
         {1, true, 1, true},
         {MenuChoice::kItemMenu, 1}},
    };
    for (const auto& c : kCases) EXPECT_EQ(ChooseContextMenu(c.request, c.state), c.expected) << c.what;
}

TEST(ChooseContextMenu, SystemRequestIgnoredAfterAClickMenuOrWithoutItems) {
    // A true first argument refuses the request whatever the state. A state with both -1 rows
    // refuses too, while a focused row 3 or a selected row 0 is enough to accept.
    EXPECT_FALSE(AcceptsContextMenuRequest(true, {3, true, 3, true}));
    EXPECT_FALSE(AcceptsContextMenuRequest(false, {-1, false, -1, true}));
    EXPECT_TRUE(AcceptsContextMenuRequest(false, {3, false, -1, true}));
    EXPECT_TRUE(AcceptsContextMenuRequest(false, {-1, false, 0, true}));
}

// An item the list would not edit (last field false) is never editable. Otherwise the only refusal
// is report view with whole-row selection, without EditOnRowClick, and with the pointer off the
// label.
TEST(AllowsLabelEdit, WholeRowSelectionEditsFromTheLabelUnlessEditOnRowClick) {
    const struct {
        const char* what;
        LabelEditRequest request;
        bool allowed;
    } kCases[] = {
        {"report, whole row, pointer off the label", {true, true, false, false, true}, false},
        {"report, whole row, pointer on the label", {true, true, false, true, true}, true},
        {"EditOnRowClick: anywhere on the row", {true, true, true, false, true}, true},
        {"without whole-row selection the list decides", {true, false, false, false, true}, true},
        {"outside report view the list decides", {false, true, false, false, true}, true},
        {"an item the list would not edit, even on its label", {true, true, false, true, false}, false},
        {"an item the list would not edit, with EditOnRowClick", {true, true, true, false, false}, false},
    };
    for (const auto& c : kCases) EXPECT_EQ(AllowsLabelEdit(c.request), c.allowed) << c.what;
}

// Rows 0..99, rows 10..29 in view.
TEST(NavigationTarget, MovesAsTheListViewMovesAndStopsAtTheEnds) {
    using K = NavigationKey;
    const struct {
        K key;
        int focused, top, count;
        int expected;
    } kCases[] = {
        {K::kDown, 15, 10, 100, 16},     {K::kDown, 99, 80, 100, 99},  // the last row stays
        {K::kDown, -1, 0, 100, 0},                                     // nothing focused: the first row
        {K::kUp, 15, 10, 100, 14},       {K::kUp, 0, 0, 100, 0},
        {K::kPageDown, 15, 10, 100, 29},                                 // to the last row in view
        {K::kPageDown, 29, 10, 100, 49},                                 // there already: a page further
        {K::kPageDown, 95, 80, 100, 99}, {K::kPageUp, 15, 10, 100, 10},  // to the first row in view
        {K::kPageUp, 10, 10, 100, 0},  // there already: a page back, not before the first
        {K::kHome, 50, 40, 100, 0},      {K::kEnd, 5, 0, 100, 99},
        {K::kSpace, 15, 10, 100, 15},    {K::kSpace, -1, 10, 100, -1},
        {K::kDown, 3, 0, 0, -1},  // no rows
        {K::kEnd, -1, 0, 0, -1},
    };
    for (const auto& c : kCases) {
        // A page is 20 rows, so rows 10..29 are in view. Page Down goes to row 29, and from 29 a
        // page further to 49, clamped to 99. Page Up goes to 10, and from 10 back to 0. An empty
        // list gives -1 for every key.
        EXPECT_EQ(NavigationTarget(c.key, {c.focused, c.top, 20, c.count}), c.expected)
            << int(c.key) << " from " << c.focused;
    }
}

// One notch of 120 scrolls lines × 16 pixels, down being positive: 3 lines give 48, and icon view
// doubles that to 96. Deltas below a notch accumulate. After -60, the +120 yields 0 rather than
// -48, because the pending -60 is counted against it.
TEST(WheelStep, LinesOfSixteenPixelsPerNotch) {
    const struct {
        std::vector<int> deltas;
        int lines;
        bool iconView;
        std::vector<int> expected;
    } kCases[] = {
        {{-120}, 3, false, {48}},  // down scrolls towards the end
        {{120}, 3, false, {-48}},
        {{-240}, 1, false, {32}},
        {{-120}, 3, true, {96}},
        {{-60, -60, -60}, 3, false, {0, 48, 0}},  // a fine-grained wheel adds up
        {{-60, 120}, 3, false, {0, 0}},
    };
    for (const auto& c : kCases) {
        WheelStep wheel;
        std::vector<int> got;
        for (int delta : c.deltas) got.push_back(wheel.Scroll(delta, c.lines, c.iconView));
        EXPECT_EQ(got, c.expected);
    }
}

// A first For argument of false gives the third constructor colour. SetNormal moves the focus
// colour along with it while the two are equal. After SetFocusColor(kBlue) they differ, so a later
// SetNormal leaves the focus colour alone.
TEST(ListBackground, FollowsStateAndTheNormalColour) {
    constexpr unsigned kWhite = 0xFFFFFF, kGrey = 0xC0C0C0, kYellow = 0x00FFFF, kBlue = 0xFF0000;
    ListBackground colors(kWhite, kWhite, kGrey);
    EXPECT_EQ(colors.For(true, false), kWhite);
    EXPECT_EQ(colors.For(false, true), kGrey);
    colors.SetNormal(kYellow);
    EXPECT_EQ(colors.For(true, true), kYellow) << "a focus colour equal to the normal one follows it";
    colors.SetFocusColor(kBlue);
    colors.SetNormal(kWhite);
    EXPECT_EQ(colors.For(true, true), kBlue);
    EXPECT_EQ(colors.For(true, false), kWhite);
}

}  // namespace
}  // namespace vemora::list
