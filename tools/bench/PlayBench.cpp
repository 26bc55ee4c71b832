#include <box2d/box2d.h>
#include <malloc.h>

#include "StageBench.h"
#include "common/GridMapData.h"
#include "gameplay/MgrGamePlay.h"

namespace vantor {
namespace {

constexpr int columns = 26;
constexpr int rows = 15;

/// A screen of closed storeys, with the start in the topmost.
std::vector<StageCell> fullStage() {
    std::vector<StageCell> cells{{1, 0, 2, 2}};
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (x == 0 || x == columns - 1 || y == rows - 1 || y % 3 == 0) cells.push_back({3, 0, x, y});
        }
    }
    return cells;
}

/// The yardstick for a frame: Box2D alone, with a ball that bounces among the same blocks.
void bareBox2DStep(benchmark::State& state) {
    b2World world({0, -22.5f});
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    b2BodyDef def;
    for (const StageCell& cell : fullStage()) {
        def.position.Set(static_cast<float>(cell.x), static_cast<float>(-cell.y));
        if (cell.type == 3) world.CreateBody(&def)->CreateFixture(&box, 0);
    }
    def.type = b2_dynamicBody;
    def.bullet = def.fixedRotation = true;
    def.position.Set(2, -1);
    def.linearVelocity.Set(3.75f, 0);
    b2CircleShape circle;
    circle.m_radius = 11 / unitsPerCell;
    b2Fixture& ball = *world.CreateBody(&def)->CreateFixture(&circle, 1);
    ball.SetFriction(0);
    ball.SetRestitution(1);
    for (auto _ : state) world.Step(0.02f, 8, 3);
}
BENCHMARK(bareBox2DStep)->Unit(benchmark::kMicrosecond);

void frameOfAFullStage(benchmark::State& state) {
    StageBench(writeStageText(fullStage(), columns, rows)).measureFrames(state);
}
BENCHMARK(frameOfAFullStage)->Unit(benchmark::kMicrosecond);

/// With the two frames in which the objects start and the physics takes them in.
void restartOfAFullStage(benchmark::State& state) {
    StageBench bench(writeStageText(fullStage(), columns, rows));
    MgrGamePlay& manager = MgrGamePlay::Instance(bench.game.engine());
    // In test play a death restarts the stage at once.
    manager.setGamePlayType(GAME_PLAY_TYPE::TOOL_PLAY);
    for (auto _ : state) {
        manager.killBall();
        bench.game.frames(2);
    }
}
BENCHMARK(restartOfAFullStage)->Unit(benchmark::kMicrosecond);

/// Every kind of object, on a floor below the ball.
std::vector<StageCell> stageOfEveryKind() {
    std::vector<StageCell> cells{{1, 0, 2, 2}, {3, 0, 2, 3}};
    for (int kind = 2, place = 0; kind <= kindNumber(GAME_PLAY_OBJECT_TYPE::Powerful); ++kind) {
        if (!isObjectKind(kind)) continue;
        cells.push_back({kind, 0, 1 + place % 12 * 2, 5 + place / 12 * 2});
        ++place;
    }
    return cells;
}

double heapBytesInUse() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// Each attempt is played for a second. The first restarts fill the pools, and are left out.
void memoryOverAThousandRestarts(benchmark::State& state) {
    StageBench bench(writeStageText(stageOfEveryKind(), columns, rows));
    MgrGamePlay& manager = MgrGamePlay::Instance(bench.game.engine());
    manager.setGamePlayType(GAME_PLAY_TYPE::TOOL_PLAY);
    const auto attempt = [&] {
        manager.killBall();
        bench.game.wait(1s);
        // The driver keeps the sounds until it is asked.
        bench.game.state();
    };
    for (int warmUp = 0; warmUp < 100; ++warmUp) attempt();
    const double before = heapBytesInUse();
    for (auto _ : state) attempt();
    const double after = heapBytesInUse();
    state.counters["heapBytes"] = before;
    state.counters["grownBytes"] = after - before;
}
BENCHMARK(memoryOverAThousandRestarts)->Iterations(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
