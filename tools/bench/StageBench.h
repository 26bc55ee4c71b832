#pragma once

#include <benchmark/benchmark.h>

#include "Allocations.h"
#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace vantor {

/// The real game, playing a stage in a folder of its own.
class StageBench {
public:
    explicit StageBench(const std::string& stageText) { game.playText(stageText); }

    /// Times frames, in which the ball is steered to and fro, and counts their allocations.
    void measureFrames(benchmark::State& state) {
        for (int warmUp = 0; warmUp < 600; ++warmUp) frame();
        const std::uint64_t before = allocationCount();
        for (auto _ : state) frame();
        const auto allocations = static_cast<double>(allocationCount() - before);
        state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    }

private:
    void frame() {
        const bool goesLeft = frame_++ / 200 % 2;
        game.engine().input().reportKey(Key::Left, goesLeft);
        game.engine().input().reportKey(Key::Right, !goesLeft);
        game.frames();
    }

    ScratchFolder folder_;
    std::uint64_t frame_ = 0;

public:
    Driver game{{.settings = {.folder = folder_.path()}}};
};

}  // namespace vantor
