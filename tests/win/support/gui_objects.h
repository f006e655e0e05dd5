// Live GDI and USER objects of this process, for tests that repeat an action and expect the
// counts to stay flat. Wine answers GetGuiResources with 0, so there the handle tables are
// probed instead: a handle value with a zero high word names whatever object lives in its slot.
#pragma once

#include <windows.h>

namespace vemora::test {

struct GuiObjects {
    DWORD gdi = 0;
    DWORD user = 0;  // windows and menus when probed; every USER object where the system counts
    friend bool operator==(const GuiObjects&, const GuiObjects&) = default;
};

GuiObjects CountGuiObjects();

// The probes alone, whatever the system reports; tests check them against known objects.
DWORD ProbeGdiObjects();
DWORD ProbeUserObjects();

}  // namespace vemora::test
