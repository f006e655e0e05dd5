/*
 * Small rules of the report list, each computed from a plain input struct that the Windows list
 * fills from its control: the last column's fill width, the context-menu choice, label-edit
 * permission and keyboard targets. WheelStep keeps the wheel delta that is short of a notch
 * between calls, and ListBackground picks one of three colours by enabled and focus state.
 */
#include "list/list_rules.h"

#include <algorithm>
#include <numeric>

namespace vemora::list {

// Only the columns before the last are summed. Example: widths 100, 80, 50, client 300 and a
// reserved 17-pixel bar give available 283, sum 180, result 103.
std::optional<int> ResizeLastColumn(const FillInput& in) {
    if (in.columnWidths.empty()) return std::nullopt;
    const int sum = std::accumulate(in.columnWidths.begin(), in.columnWidths.end() - 1, 0);
    const int available = in.clientWidth - (in.reserveScrollBar ? in.scrollBarWidth : 0);
    if (sum >= available) return std::nullopt;
    const int rest = available - sum;
    // A gap of 1 to 4 pixels still gives a width of 5.
    return rest <= 4 ? 5 : rest;
}

MenuChoice ChooseContextMenu(MenuRequest request, const MenuState& state) {
    if (request == MenuRequest::kRightClickOnItem) return {MenuChoice::kItemMenu, -1};
    if (state.focused < 0) return state.autoPopup ? MenuChoice{MenuChoice::kListMenu, -1} : MenuChoice{};
    // A focused, selected row wins over the first selected one, and either opens at its icon
    // centre.
    if (state.focusedSelected) return {MenuChoice::kItemMenu, state.focused};
    if (state.firstSelected >= 0) return {MenuChoice::kItemMenu, state.firstSelected};
    return {MenuChoice::kListMenu, -1};
}

bool AcceptsContextMenuRequest(bool menuShownForThisClick, const MenuState& state) {
    return !menuShownForThisClick && (state.focused >= 0 || state.firstSelected >= 0);
}

bool AllowsLabelEdit(const LabelEditRequest& request) {
    const bool labelOnly = request.reportView && request.wholeRowSelect && !request.editOnRowClick;
    return request.itemEditable && (!labelOnly || request.pointerInLabel);
}

int NavigationTarget(NavigationKey key, const NavigationState& s) {
    if (s.count <= 0) return -1;
    const int page = std::max(1, s.perPage);
    const int last = s.count - 1;
    int target = -1;
    switch (key) {
        case NavigationKey::kUp:
            target = s.focused < 0 ? 0 : s.focused - 1;
            break;
        case NavigationKey::kDown:
            target = s.focused < 0 ? 0 : s.focused + 1;
            break;
        case NavigationKey::kPageUp:
            // Example: with top 10 and 20 rows per page, focus 15 goes to 10; from 10 it goes to
            // -10, which is clamped to 0.
            target = s.focused == s.top ? s.focused - page : s.top;
            break;
        case NavigationKey::kPageDown: {
            const int bottom = s.top + page - 1;
            target = s.focused == bottom ? s.focused + page : bottom;
            break;
        }
        case NavigationKey::kHome:
            return 0;
        case NavigationKey::kEnd:
            return last;
        case NavigationKey::kSpace:
            return s.focused <= last ? s.focused : -1;
    }
    return std::clamp(target, 0, last);
}

int WheelStep::Scroll(int wheelDelta, int scrollLines, bool iconView) {
    constexpr int kNotch = 120;
    remainder_ += wheelDelta;
    // The division truncates toward zero, so partial deltas of either sign stay in remainder_. Two
    // deltas of 60 with 3 lines scroll nothing, then -48 pixels on the second.
    const int notches = remainder_ / kNotch;
    remainder_ -= notches * kNotch;
    return -notches * scrollLines * (iconView ? 32 : 16);
}

void ListBackground::SetNormal(unsigned color) {
    if (focus_ == normal_) focus_ = color;
    normal_ = color;
}

unsigned ListBackground::For(bool enabled, bool focused) const {
    if (!enabled) return disabled_;
    return focused ? focus_ : normal_;
}

}  // namespace vemora::list
