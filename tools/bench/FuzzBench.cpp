/*
 * Measures how many seed inputs a second a fuzz target takes. The files are read before the timing
 * starts, so that only `feed` is measured, and the one target carries its state from input to
 * input.
 */
#include <benchmark/benchmark.h>

#include <set>

#include "engine/Files.h"
#include "fuzz/Target.h"

namespace vantor {
namespace {

/// The seeds of a fuzz target, fed in turn to the one game that the target keeps.
void feedingTheSeeds(benchmark::State& state, std::string_view name) {
    const auto kind = std::ranges::find(fuzz::targetKinds, name, &fuzz::TargetKind::name);
    // The set sorts the paths, so the order of feeding does not depend on the file system.
    const std::set<std::filesystem::path> files{
        std::filesystem::directory_iterator(std::filesystem::path(VANTOR_SOURCE_DIR) / "tests/fuzz" / name),
        {}};
    std::vector<std::string> inputs;
    for (const auto& file : files) inputs.push_back(readFile(file).value());
    const auto target = kind->make();
    std::size_t next = 0;
    // With three inputs the indices run 0, 1, 2, 0 and so on.
    for (auto _ : state) target->feed(inputs[next++ % inputs.size()]);
    state.counters["inputs"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(feedingTheSeeds, match, "match")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(feedingTheSeeds, overrides, "overrides")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(feedingTheSeeds, reply, "reply")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantor
