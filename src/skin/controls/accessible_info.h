// What a skinned control tells a screen reader: its role, its name without the "&" marks of
// its caption, its states and its default action. The values are those of the accessibility
// interface, so the Win32 side hands them on unchanged.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vemora::skin {

enum class AccessibleRole : long {
    kGrouping = 0x14,
    kStaticText = 0x29,
    kPushButton = 0x2B,
    kCheckBox = 0x2C,
    kRadioButton = 0x2D,
    kSpinButton = 0x34,
    kStatusBar = 0x17,
};

struct AccessibleStates {
    bool unavailable = false;
    bool focused = false;
    bool focusable = false;
    bool checked = false;
    bool isDefault = false;
    bool pressed = false;
    bool invisible = false;

    // The STATE_SYSTEM_* bits.
    std::uint32_t Bits() const;
    bool operator==(const AccessibleStates&) const = default;
};

struct AccessibleInfo {
    AccessibleRole role = AccessibleRole::kStaticText;
    std::string name;
    AccessibleStates states;
    std::string description;
    std::string defaultAction;  // empty: none
    std::string shortcut;       // "Alt+S" for a caption "&S...", else empty
};

// A caption as read aloud: "&&" is one "&", a single "&" marks the next letter and is dropped.
std::string AccessibleName(std::string_view caption);
// "Alt+" and the letter a single "&" marks (upper case when ASCII), or empty.
std::string AccessibleShortcut(std::string_view caption);
// The action a press or click performs for the role: a push button is pressed, a check box is
// checked or cleared by its state, a radio button is checked; other roles have none.
std::string AccessibleDefaultAction(AccessibleRole role, bool checked);

// The description most skinned controls share: name and shortcut from the caption.
AccessibleInfo DescribeCaptioned(AccessibleRole role, std::string_view caption, AccessibleStates states);

}  // namespace vemora::skin
