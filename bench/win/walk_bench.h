// vemora_win_bench walk DIR: the walk that opens every folder of a subtree watch under Wine,
// and the same walk building a snapshot, against a bare FindFirstFileExW listing of the tree,
// all while a subtree read on DIR is pending, in the same run.
#pragma once

#include <string>

namespace vemora::bench {

int WalkBench(const std::wstring& root);

}  // namespace vemora::bench
