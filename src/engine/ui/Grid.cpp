/*
 * Gives each child that is switched on the next slot, row by row; the others leave no gap.
 */
#include "engine/ui/Grid.h"

#include "engine/Properties.h"

namespace vantor {

void Grid::reposition() {
    std::vector<Node*> shown;
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        if (node().child(i).isActiveSelf()) shown.push_back(&node().child(i));
    }
    const int count = static_cast<int>(shown.size());
    // With no children this is 0, but then the loop that divides by it does not run.
    const int perRow = columns > 0 ? columns : count;
    for (int i = 0; i < count; ++i) {
        const int row = i / perRow;
        Vec2 place{static_cast<float>(i % perRow), static_cast<float>(-row)};
        if (isCentered) {
            // Seven children in three columns leave one in row 2: its `lastColumn` is 0 and
            // `lastRow` is 2, so it goes from (0, -2) to (0, -1), in cells.
            const int lastColumn = std::min(perRow, count - row * perRow) - 1;
            const int lastRow = (count - 1) / perRow;
            place += Vec2{static_cast<float>(-lastColumn), static_cast<float>(lastRow)} / 2;
        }
        shown[static_cast<std::size_t>(i)]->setPosition(place * cell);
    }
}

void Grid::load(const Properties& properties) {
    properties.read("cell", cell);
    properties.read("columns", columns);
    properties.read("centered", isCentered);
}

}  // namespace vantor
