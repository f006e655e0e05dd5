// vemora_win_bench walk DIR [ROUNDS]: the walk that opens every folder of a subtree watch under Wine,
// and the same walk building a snapshot, against a bare FindFirstFileExW listing of the tree,
// all while a subtree read on DIR is pending, in the same run, ROUNDS (3) times.
#pragma once

#include <string>

namespace vemora::bench {

int WalkBench(const std::wstring& root, int rounds);

// vemora_win_bench walkstop DIR [SECONDS] [ROUNDS]: Stop of a subtree watch (as under Wine) SECONDS
// (2) into the walk of DIR, or as soon as the walk has ended (walked-s is then how long the whole
// walk took), timed beside Start; ROUNDS (3) times.
int WalkStopBench(const std::wstring& root, double walkSeconds, int rounds);

}  // namespace vemora::bench
