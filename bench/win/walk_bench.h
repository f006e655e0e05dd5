// vemora_win_bench walk DIR: the walk that opens every folder of a subtree watch under Wine,
// and the same walk building a snapshot, against a bare FindFirstFileExW listing of the tree,
// all while a subtree read on DIR is pending, in the same run.
#pragma once

#include <string>

namespace vemora::bench {

int WalkBench(const std::wstring& root);

// vemora_win_bench walkstop DIR [SECONDS]: Stop of a subtree watch (as under Wine) SECONDS (2)
// into the walk of DIR, timed beside Start.
int WalkStopBench(const std::wstring& root, double walkSeconds);

}  // namespace vemora::bench
