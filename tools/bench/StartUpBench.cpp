#include <benchmark/benchmark.h>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace vantor {
namespace {

/// A new installation, from nothing to its first stage and on to its end: what most tests pay.
void firstStartToStageOne(benchmark::State& state) {
    for (auto _ : state) {
        const ScratchFolder folder;
        Driver({.settings = {.folder = folder.path()}}).play(1);
    }
}
BENCHMARK(firstStartToStageOne)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace vantor
