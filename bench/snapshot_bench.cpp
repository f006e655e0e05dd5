// Building a snapshot of a watched tree as a walk lists it (folder by folder, not in name
// order), against std::stable_sort of the same names as std::string, the plain way to hold
// them. Counters: bytes per entry of each.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tree_snapshot.h"
#include "walk_order_names.h"

namespace vemora {
namespace {

using bench::WalkOrderNames;

void BM_SnapshotBuild(benchmark::State& state) {
    const std::vector<std::string> names = WalkOrderNames(static_cast<size_t>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        TreeSnapshot snapshot;
        for (const std::string& name : names) snapshot.Add(name, {0x20, 1234, 5678});
        snapshot.Seal();
        bytes = snapshot.MemoryBytes();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["bytes_per_entry"] = static_cast<double>(bytes) / names.size();
}
BENCHMARK(BM_SnapshotBuild)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_StableSortStrings(benchmark::State& state) {
    const std::vector<std::string> names = WalkOrderNames(static_cast<size_t>(state.range(0)));
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::string> copy = names;
        std::stable_sort(copy.begin(), copy.end());
        bytes = copy.capacity() * sizeof(std::string);
        for (const std::string& name : copy) bytes += name.size() > 15 ? name.capacity() + 1 : 0;
        benchmark::DoNotOptimize(copy.data());
    }
    state.counters["bytes_per_entry"] = static_cast<double>(bytes) / names.size();
}
BENCHMARK(BM_StableSortStrings)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vemora
