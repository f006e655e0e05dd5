// What a screen reader hears of a caption, and the default actions and state bits by role.
#include <gmock/gmock.h>

#include "skin/controls/accessible_info.h"

namespace vemora::skin {
namespace {

// An ampersand marks the next character as the shortcut, named as Alt plus that character in upper
// case, and is dropped from the name. A doubled ampersand stands for one literal ampersand, so
// &&&x reads as &x with Alt+X. A non-Latin character after the ampersand is used as it is, and a
// lone trailing ampersand gives no shortcut.
TEST(AccessibleInfoTest, CaptionsBecomeNamesAndShortcuts) {
    const struct {
        const char* caption;
        const char* name;
        const char* shortcut;
    } cases[] = {
        {"开始", "开始", ""},
        {"&Delete", "Delete", "Alt+D"},
        {"Save &as", "Save as", "Alt+A"},
        {"Tom && Jerry", "Tom & Jerry", ""},
        {"&&&x", "&x", "Alt+X"},
        {"停止(&S)", "停止(S)", "Alt+S"},
        {"&监视", "监视", "Alt+监"},
        {"trailing &", "trailing ", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        EXPECT_EQ(AccessibleName(c.caption), c.name);
        EXPECT_EQ(AccessibleShortcut(c.caption), c.shortcut);
    }
}

// A check box's action depends on whether it is checked, a radio button's does not, and static
// text and status bars have no action.
TEST(AccessibleInfoTest, DefaultActionFollowsRoleAndCheck) {
    EXPECT_EQ(AccessibleDefaultAction(AccessibleRole::kPushButton, false), "按下");
    EXPECT_EQ(AccessibleDefaultAction(AccessibleRole::kCheckBox, false), "选中");
    EXPECT_EQ(AccessibleDefaultAction(AccessibleRole::kCheckBox, true), "清除");
    EXPECT_EQ(AccessibleDefaultAction(AccessibleRole::kRadioButton, true), "选中");
    EXPECT_EQ(AccessibleDefaultAction(AccessibleRole::kStaticText, false), "");
    EXPECT_EQ(AccessibleDefaultAction(AccessibleRole::kStatusBar, true), "");
}

// Each flag sets its own bit, and flags combine: focused with focusable gives 0x100004, and
// default with pressed gives 0x108; no flags give 0.
TEST(AccessibleInfoTest, StatesAreTheSystemsBits) {
    const struct {
        AccessibleStates states;
        std::uint32_t bits;
    } cases[] = {
        {{}, 0},
        {{.unavailable = true}, 0x1},
        {{.focused = true, .focusable = true}, 0x100004},
        {{.checked = true}, 0x10},
        {{.isDefault = true, .pressed = true}, 0x108},
        {{.invisible = true}, 0x8000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.states.Bits(), c.bits);
}

}  // namespace
}  // namespace vemora::skin
