/*
 * Turns a control's caption, role and state flags into what a screen reader is given. The
 * caption's "&" marks are resolved into a spoken name and into the shortcut they mark, the role
 * picks a default action, and the flags are packed into one bit mask. DescribeCaptioned combines
 * the three caption helpers into one AccessibleInfo.
 */
#include "skin/controls/accessible_info.h"

namespace vemora::skin {
namespace {

constexpr std::uint32_t kUnavailable = 0x1, kFocused = 0x4, kPressed = 0x8, kChecked = 0x10, kDefault = 0x100,
                        kInvisible = 0x8000, kFocusable = 0x100000;

}  // namespace

std::uint32_t AccessibleStates::Bits() const {
    // Each true flag ORs in its own bit and each false one adds 0. A box that is only focused and
    // focusable gives 0x4 | 0x100000 = 0x100004.
    return (unavailable ? kUnavailable : 0) | (focused ? kFocused : 0) | (pressed ? kPressed : 0) |
           (checked ? kChecked : 0) | (isDefault ? kDefault : 0) | (invisible ? kInvisible : 0) |
           (focusable ? kFocusable : 0);
}

std::string AccessibleName(std::string_view caption) {
    std::string name;
    name.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        // "&&" appends one "&" and then skips its second half. A lone "&", including a trailing
        // one, is dropped, so "Save && &Quit" reads "Save & Quit".
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') name += '&';
            if (i + 1 < caption.size() && caption[i + 1] == '&') ++i;
            continue;
        }
        name += caption[i];
    }
    return name;
}

std::string AccessibleShortcut(std::string_view caption) {
    // The bound stops one short of the end, so a trailing "&" marks nothing. Because "&&" is
    // skipped whole, "Fish && &chips" gives "Alt+C" and not a shortcut for the space.
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        // The marked character is a whole UTF-8 sequence, not a lone byte of one.
        size_t length = 1;
        const auto lead = static_cast<unsigned char>(caption[i + 1]);
        // The lead byte sets the sequence length, and substr clips at the end, so a cut-off
        // sequence yields fewer bytes. Only one-byte a to z is upper-cased.
        if (lead >= 0xF0) {
            length = 4;
        } else if (lead >= 0xE0) {
            length = 3;
        } else if (lead >= 0xC0) {
            length = 2;
        }
        std::string key(caption.substr(i + 1, length));
        if (key.size() == 1 && key[0] >= 'a' && key[0] <= 'z') key[0] = static_cast<char>(key[0] - 'a' + 'A');
        return "Alt+" + key;
    }
    return {};
}

std::string AccessibleDefaultAction(AccessibleRole role, bool checked) {
    switch (role) {
        case AccessibleRole::kPushButton:
            return "按下";
        case AccessibleRole::kCheckBox:
            return checked ? "清除" : "选中";
        case AccessibleRole::kRadioButton:
            return "选中";
        default:
            return {};
    }
}

// The braces follow AccessibleInfo's field order: role, name, states, an empty description, the
// default action and the shortcut.
AccessibleInfo DescribeCaptioned(AccessibleRole role, std::string_view caption, AccessibleStates states) {
    return {role,
            AccessibleName(caption),
            states,
            {},
            AccessibleDefaultAction(role, states.checked),
            AccessibleShortcut(caption)};
}

}  // namespace vemora::skin
