// The system and standard headers most Windows sources include, compiled once per build and
// reused by every Windows target (their parse was a third of a typical source's compile time).
// Only what changes with the toolchain belongs here: a project header would rebuild everything
// each time it changes. Sources still include what they use; this only makes it cheap.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
