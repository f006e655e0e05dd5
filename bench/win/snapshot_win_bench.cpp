/*
 * Times building a snapshot of names in walk order, then a std::stable_sort of a copy of the same
 * strings, over three rounds, and prints one line per round. Each round records the build time and
 * the rise in the process's private bytes across it. These are shown beside the snapshot's own
 * MemoryBytes, both per entry, with the ratio of build time to sort time.
 */
#include "bench/win/snapshot_win_bench.h"

#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/tree_snapshot.h"
#include "bench/walk_order_names.h"

namespace vemora::bench {
namespace {

// Returns PrivateUsage from the extended counters, which the call fills when given their size
// through the base type's pointer.
size_t PrivateBytes() {
    PROCESS_MEMORY_COUNTERS_EX counters{};
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                         sizeof counters);
    return counters.PrivateUsage;
}

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int SnapshotBench(size_t entries) {
    const std::vector<std::string> names = WalkOrderNames(entries);
    printf("%6s %10s %12s %14s %16s %12s %8s\n", "round", "entries", "snapshot-s", "bytes/entry",
           "process-bytes/e", "sort-s", "ratio");
    for (int round = 1; round <= 3; ++round) {
        const size_t before = PrivateBytes();
        auto start = std::chrono::steady_clock::now();
        TreeSnapshot snapshot;
        for (const std::string& name : names) snapshot.Add(name, {0x20, 1234, 5678});
        snapshot.Seal();
        const double built = SecondsSince(start);
        // The snapshot is still alive here, so its memory counts toward the rise.
        const size_t process = PrivateBytes() - before;

        start = std::chrono::steady_clock::now();
        std::vector<std::string> copy = names;
        std::stable_sort(copy.begin(), copy.end());
        const double sorted = SecondsSince(start);
        // Both per-entry figures divide by the requested entries rather than snapshot.size().
        printf("%6d %10zu %12.3f %14.1f %16.1f %12.3f %8.2f\n", round, snapshot.size(), built,
               double(snapshot.MemoryBytes()) / entries, double(process) / entries, sorted, built / sorted);
    }
    return 0;
}

}  // namespace vemora::bench
