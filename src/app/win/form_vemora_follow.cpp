// The list follows the newest row while its end is in view. Picking a row or scrolling up
// stops that; scrolling back to the end starts it again. What the user did is read from
// the list itself at each update, so no scroll or selection notification is needed.
#include "app/win/form_vemora.h"

namespace vemora {

void TFormVemora::RememberFollow() {
    const HWND list = RzLWMsg.hwnd();
    const int count = static_cast<int>(RzLWMsg.RowCount());
    const int top = ListView_GetTopIndex(list);
    const int selected = RzLWMsg.SelectedItem();
    const bool endInView = count == 0 || top + ListView_GetCountPerPage(list) >= count;
    if (count == 0) {
        following_ = true;
    } else if (selected >= 0 && selected != followSelection_) {
        following_ = false;  // a row picked since
    } else if (!endInView) {
        following_ = false;  // scrolled up
    } else if (!following_ && top != followTop_) {
        following_ = true;  // scrolled back to the end
    }
    followSelection_ = selected;
    followTop_ = top;
}

void TFormVemora::FollowNewRows() {
    const HWND list = RzLWMsg.hwnd();
    const size_t count = RzLWMsg.RowCount();
    if (following_ && count != 0) ListView_EnsureVisible(list, static_cast<int>(count - 1), FALSE);
    followSelection_ = RzLWMsg.SelectedItem();
    followTop_ = ListView_GetTopIndex(list);
}

}  // namespace vemora
