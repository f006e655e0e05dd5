// Lists a watched tree folder by folder, each folder opened exactly once.
//
// Under Wine that one open is what makes the system watch an existing subfolder of a subtree
// watch; the same listing gives what a snapshot of the tree needs.
#pragma once

#include <windows.h>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>

namespace vemora {

struct WalkEntry {
    std::wstring name;  // relative to the walk's root, backslash-separated
    DWORD attributes = 0;
    ULONGLONG size = 0;
    ULONGLONG lastWrite = 0;  // FILETIME ticks
};
using WalkVisitor = std::function<void(const WalkEntry&)>;

// The path the walk opens for a folder relative to root: a long one gets the \\?\ form, which
// the plain form refuses beyond MAX_PATH.
std::wstring WalkPath(const std::wstring& root, const std::wstring& relative);

// Lists the folder `start` (relative to root; empty for root itself) and every folder below
// it, breadth first, so a folder is always opened after its parent. Links and junctions are
// reported but not entered: the system's watch does not follow them and they may loop.
// Returns the number of folders opened; stops at the next entry once cancelled is set.
// Without subtree, `start` alone is listed.
size_t WalkTree(const std::wstring& root, const std::wstring& start, const std::atomic<bool>& cancelled,
                const WalkVisitor& visit = {}, bool subtree = true);

}  // namespace vemora
