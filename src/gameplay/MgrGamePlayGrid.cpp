/*
 * Converts between positions, measured from the middle of the grid with y upward, and cells,
 * counted from its top left corner with y downward. The pointer and the editor's objects are
 * translated here as well.
 */
#include "editor/GameToolObject.h"
#include "engine/Engine.h"
#include "engine/ui/WidgetEvents.h"
#include "gameplay/MgrGamePlay.h"
#include "shell/RootData.h"

namespace vantor {
namespace {

/// Leaves room to step to the neighbours of whatever has strayed that far.
constexpr int farthestCell = 1'000'000;

int toCellIndex(float cells) {
    return std::clamp(toInt(cells), -farthestCell, farthestCell);
}

}  // namespace

Vec2 MgrGamePlay::getPosition(int x, int y) const {
    const float cell = screenCellSize;
    const Vec2 half = screenGridSize() * 0.5f;
    // With cells of size 10 on a grid of 26 by 15, half the grid is (130, 75), so cell (0, 0) has
    // its middle at (-125, 70).
    return {cell * static_cast<float>(x) - (half.x - cell * 0.5f),
            half.y - cell * 0.5f - cell * static_cast<float>(y)};
}

Cell MgrGamePlay::getCoordinate(Vec2 position) const {
    const Vec2 cells = getGridPosition(position) / screenCellSize;
    return {toCellIndex(cells.x), toCellIndex(cells.y)};
}

std::array<Cell, 4> MgrGamePlay::getCoordinateList(Vec2 position) const {
    const auto toward = [&](Direction side) {
        // From the middle of a cell, 0.5 + 0.4 = 0.9 stays in that cell. From 0.8 the right probe
        // reaches 1.2, the next cell.
        return getCoordinate(position + unitVector(side) * (screenCellSize * 0.4f));
    };
    return {toward(Direction::Left), toward(Direction::Right), toward(Direction::Up),
            toward(Direction::Down)};
}

Vec2 MgrGamePlay::getGridPosition(Vec2 position) const {
    const Vec2 half = screenGridSize() * 0.5f;
    return {half.x + position.x, half.y - position.y};
}

Vec2 MgrGamePlay::getMousePosition() const {
    const Vec2 pixels = input().pointer();
    const Vec2 screen = engine().screen().size();
    // Pixels count downward from the top, so y is turned round; the screen's middle gives (0, 0).
    return Vec2{pixels.x / screen.x - 0.5f, 0.5f - pixels.y / screen.y} * rootData().m_realScreenSize;
}

std::string MgrGamePlay::convertGridTextData(
    const std::map<int, std::map<int, GameToolObject*>>& grid) const {
    std::vector<StageCell> cells;
    for (const auto& [x, column] : grid) {
        for (const auto& [y, object] : column) {
            if (object) cells.push_back({object->type, object->subType, x, y});
        }
    }
    return writeStageText(cells, screenCellCountX, screenCellCountY);
}

bool MgrGamePlay::canTouchArea() const {
    return !engine().get<WidgetEvents>().coversPointer();
}

}  // namespace vantor
