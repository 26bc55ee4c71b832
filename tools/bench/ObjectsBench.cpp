#include "StageBench.h"
#include "common/GridMapData.h"
#include "common/ObjectType.h"

namespace vantor {
namespace {

/// Ten rows of four emitters. Each line ends on a platform of its own, and so changes on every frame. The
/// ball has a closed room above them.
void frameOf40EmittersAnd40Movers(benchmark::State& state) {
    using enum GAME_PLAY_OBJECT_TYPE;
    constexpr int columns = 26;
    constexpr int rows = 15;
    std::vector<StageCell> cells;
    const auto place = [&](GAME_PLAY_OBJECT_TYPE kind, int x, int y) {
        cells.push_back({kindNumber(kind), 0, x, y});
    };

    place(StartFlag, 2, 2);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            if (x == 0 || x == columns - 1 || y == 0 || y == 3 || y == rows - 1) {
                place(NormalBlock, x, y);
            } else if (y > 3 && x % 6 == 1) {
                place(y % 2 ? SafetyRightLineBlock : DangerousRightLineBlock, x, y);
                place(MoveHorizontalBlock, x + 1 + y % 4, y);
            }
        }
    }
    StageBench(writeStageText(cells, columns, rows)).measureFrames(state);
}
BENCHMARK(frameOf40EmittersAnd40Movers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vantor
