/*
 * Keeps the painted stage in three places that must agree: the nodes under gridMap_ that are seen,
 * objectGrid to find an object by column and row, and objectHistory for the order of placing.
 * place adds to all three, and removeObjectGrid and clearObjectGrid take away from all three. The
 * history decides which objects give way at a limit, while the stage text is made from objectGrid
 * alone.
 */
#include <ranges>

#include "editor/FrameMainGameTool.h"
#include "editor/GameToolObject.h"
#include "editor/ToolScreens.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/ObjectSprites.h"

namespace vantor {
namespace {

using enum GAME_PLAY_OBJECT_TYPE;

bool isStar(int type) {
    return type == kindNumber(StarItem) || type == kindNumber(SwitchStarItem);
}

/// An object anywhere else would be missing from the stage text.
bool fitsInStage(int x, int y) {
    return std::min(x, y) >= 0 && std::max(x, y) < GridMapData::maxCellCount;
}

}  // namespace

std::string FrameMainGameTool::stageText() const {
    return gamePlay().convertGridTextData(tools().objectGrid);
}

void FrameMainGameTool::clearObjectGrid() {
    gridMap_->destroyChildren();
    tools().objectGrid.clear();
    tools().objectHistory.clear();
}

void FrameMainGameTool::setGridTextData(const GridMapData& data) {
    for (int y = 0; y < data.cellCountY; ++y) {
        for (int x = 0; x < data.cellCountX; ++x) {
            const int type = data.typeArray[x][y];
            // Occupied cells are skipped here because addObjectGrid would take a counted object of
            // the same kind for a new press and raise its number.
            if (type == eraser || !objectAt(x, y)) addObjectGrid(x, y, type, data.subTypeArray[x][y]);
        }
    }
}

void FrameMainGameTool::addObjectGrid(int x, int y, int type, int subType) {
    if (type == eraser) return removeObjectGrid(x, y);
    const ToolGridObjectInfo* info = tools().findInfo(type);
    if (!info || !fitsInStage(x, y)) return;

    const bool isCounted = info->sequenceType == SequenceType::Counted;
    if (GameToolObject* object = objectAt(x, y)) {
        const bool isNewPress = type != lastDrawObjectType;
        if (!isCounted || object->type != type || !isNewPress) return;
        // Each new press on a counted object raises its number by one: subType 0 shows "1" and
        // becomes 1, shown as "2". The sum is a double, so the largest int does not overflow.
        object->subType = toInt(object->subType + 1.0);
    } else {
        place(*info, x, y, subType);
    }
    if (isCounted) designateSequence(type);
}

void FrameMainGameTool::removeObjectGrid(int x, int y) {
    GameToolObject* object = objectAt(x, y);
    if (!object) return;
    auto& grid = tools().objectGrid;
    grid[x].erase(y);
    if (grid[x].empty()) grid.erase(x);
    // Both containers hold plain pointers to the object, so it has to leave them before its node
    // is destroyed.
    std::erase(tools().objectHistory, object);
    object->node().destroy();
}

GameToolObject* FrameMainGameTool::objectAt(int x, int y) const {
    const auto column = tools().objectGrid.find(x);
    if (column == tools().objectGrid.end()) return nullptr;
    const auto cell = column->second.find(y);
    return cell == column->second.end() ? nullptr : cell->second;
}

void FrameMainGameTool::place(const ToolGridObjectInfo& info, int x, int y, int subType) {
    if (info.maxCount > 0) {
        // Makes room for the new object: with a limit of 3, the 2 newest stay and older ones go.
        // The list is a separate copy, so removing from the history does not disturb the loop.
        for (const GameToolObject* extra : getHistoryExtraObject(info.type, info.maxCount - 1)) {
            removeObjectGrid(extra->x, extra->y);
        }
    }

    Node& holder = engine().templates().require(toolObjectTemplate, *gridMap_);
    // The position ignores scrolling, because gridMap_ itself is moved and carries its children
    // along.
    holder.setPosition(gamePlay().getPosition(x, y));
    auto& sprite = holder.at<Sprite>();
    sprite.setSprite(availableObjectSprite(engine(), info.editorSprite(subType)));
    sprite.resetToNaturalSize();

    auto& object = holder.at<GameToolObject>();
    object.setData(info.type, subType, x, y);
    tools().objectGrid[x][y] = &object;
    tools().objectHistory.push_back(&object);
}

std::vector<GameToolObject*> FrameMainGameTool::getHistoryExtraObject(int type, int count) const {
    std::vector<GameToolObject*> extra;
    for (GameToolObject* object : std::views::reverse(tools().objectHistory)) {
        // Both star kinds draw on one common limit, so placing one kind can push out the other.
        const bool matches = object->type == type || (isStar(type) && isStar(object->type));
        // With count 2 and A, B, C placed in that order, C and B use up the count and A is
        // returned.
        if (matches && count-- <= 0) extra.push_back(object);
    }
    return extra;
}

void FrameMainGameTool::designateSequence(int type) {
    for (const GameToolObject* object : tools().objectHistory) {
        if (object->type != type) continue;
        auto& label = object->node().at<Label>("label");
        label.node().setActive(true);
        label.setText(std::to_string(std::int64_t{object->subType} + 1));
    }
}

}  // namespace vantor
