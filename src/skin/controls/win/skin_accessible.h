// The accessibility interface of the skinned controls. A window of a class of our own is a
// bare client area to screen readers; each skinned control answers WM_GETOBJECT with an
// object of its own that reports what the control is (AccessibleInfo) and leaves location,
// navigation and the parent to the system's standard object for the window.
//
// oleacc.dll is loaded at run time from the system directory; without it (or without COM on
// the thread) the controls stay what they were, bare client areas.
#pragma once

#include <windows.h>

#include "skin/controls/accessible_info.h"

namespace vemora::skin {

// Implemented by the controls; found from the window each time, so an object a reader still
// holds after the control is gone answers "disconnected" instead of reaching freed memory.
class AccessibleSource {
  public:
    virtual AccessibleInfo Describe() = 0;
    // The default action, posted: false when the control has none.
    virtual bool DoDefaultAction() { return false; }

  protected:
    ~AccessibleSource() = default;
};

// The answer to WM_GETOBJECT for the control's client; 0 lets the default answer stand.
LRESULT AnswerAccessibleObject(HWND hwnd, WPARAM wp, LPARAM lp);

// Raises the event of a change to the control (EVENT_OBJECT_STATECHANGE, NAMECHANGE, FOCUS).
void NotifyAccessibleEvent(HWND hwnd, DWORD event);

// Whether the accessibility library could be loaded here.
bool AccessibilityAvailable();

}  // namespace vemora::skin
