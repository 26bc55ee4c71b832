/*
 * Runs the stage editor's screen from frame to frame: update turns pointer and keys into strokes,
 * scrolling and a cursor, while showCurrentMap rebuilds the whole view. A press becomes a cell of
 * the screen, gridMoveX and gridMoveY shift it to a cell of the stage, and addObjectGrid changes
 * the grid. The stage travels between screens as text in currentGridMapData, so whatever should
 * outlast a rebuild has to be stored there first. strokeCell_ and lastDrawObjectType belong to one
 * stroke, and endStroke resets both.
 */
#include "editor/FrameMainGameTool.h"

#include <cmath>

#include "editor/ToolButtonGroup.h"
#include "editor/ToolScreens.h"
#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WidgetEvents.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Device.h"
#include "services/PlatformToolsManager.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"

namespace vantor {
namespace {

constexpr Seconds scrollPeriod = 0.1s;
/// From the middle of a cell to the number of its column or row.
constexpr float gridPointOffset = 15;
constexpr float buttonPitch = 84;
constexpr float roomyToolbarWidth = 1140;

/// The cells on the straight way after `from`, up to `to`. A fast hand crosses many in one frame.
std::vector<Cell> cellsAlong(Cell from, Cell to) {
    // The longer axis sets the number of steps, so no cell is skipped: (2, 3) to (5, 4) takes 3
    // steps and gives (3, 3), (4, 4), (5, 4). The minimum of 1 avoids a division by zero and still
    // yields the cell when the pointer has not moved.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    std::vector<Cell> cells;
    for (int step = 1; step <= steps; ++step) {
        const auto between = [&](int a, int b) {
            return toInt(std::round(std::lerp(a, b, 1.0 * step / steps)));
        };
        cells.push_back({between(from.x, to.x), between(from.y, to.y)});
    }
    return cells;
}

}  // namespace

FrameMainGameTool::FrameMainGameTool() {
    offer("onClickExit", &FrameMainGameTool::onClickExit);
    offer("onClickReset", &FrameMainGameTool::onClickReset);
    offer("onClickGamePlay", &FrameMainGameTool::onClickGamePlay);
    offer("onClickSave", &FrameMainGameTool::onClickSave);
    offer("onClickLoad", &FrameMainGameTool::onClickLoad);
    offer("onClickUpload", &FrameMainGameTool::onClickUpload);
    offer("onSelectedItem", &FrameMainGameTool::onSelectedItem);
}

void FrameMainGameTool::load(const Properties&) {
    gridMap_ = &node().at("gridMap");
    const Node& palette = node().at("panel_top/LeftAnchor/objects");
    // Relies on the children being named ToolButtonGroup_0, ToolButtonGroup_1 and so on without a
    // gap, since their count sets the names looked up.
    for (std::size_t i = 0; i < palette.childCount(); ++i) {
        groups_.push_back(&palette.at<ToolButtonGroup>("ToolButtonGroup_" + std::to_string(i)));
    }
}

void FrameMainGameTool::OnInit(RootBase& root) {
    FrameBase::OnInit(root);
    appliedSize_.take(engine());
    placeGridPoints();
}

void FrameMainGameTool::OnEnter() {
    FrameBase::OnEnter();
    // A stroke that was cut off when the screen was left must not be joined to the first press
    // after coming back.
    endStroke();
    showCurrentMap();
    if (platformTools().isGalaxyfoldable) ScreenReset();
}

void FrameMainGameTool::showCurrentMap() {
    resetTimeAndCamera(*this);
    clearObjectGrid();
    // The grid was just emptied, so the stage now comes entirely from this text. A test play and
    // ScreenReset store stageText() there beforehand; without that, the painted objects would be
    // lost.
    if (const GridMapData& map = gamePlay().currentGridMapData; !map.text.empty()) setGridTextData(map);

    for (ToolButtonGroup* group : groups_) {
        group->onEnter();
        // What the pointer draws outlasts a test play, and the palette has to show it.
        group->showItem(selectedObjectType, selectedObjectSubType);
    }
    groups_.at(0)->node().setActive(tools().currentToolType == TOOL_TYPE::PLAYER);
    groups_.at(1)->node().setActive(tools().isDeveloper());
    // Does nothing outside developer mode.
    onMoveGridMap(clock().now(), 0, 0);
    closeAllButtonGroup(selectedObjectType);
    setButtonActiveState();
    if (tools().canUploadMap) root().ShowAlert(strings().TOOL_CAN_UPLOAD_MAP_MESSAGE);
}

void FrameMainGameTool::ScreenReset() {
    appliedSize_.take(engine());
    placeGridPoints();
    // Objects got their position from the grid's measures when they were placed, so a new screen
    // size means placing them again. The text has to be taken before showCurrentMap clears the
    // grid.
    gamePlay().currentGridMapData = GridMapData(stageText());
    showCurrentMap();
}

void FrameMainGameTool::placeGridPoints() {
    Node& parent = node().at("gridPoints");
    // Both label lists point into the children destroyed here, so they have to be refilled within
    // this same call.
    parent.destroyChildren();
    const auto addPoint = [&](const std::string& name, Vec2 position) {
        Node& point = engine().templates().require("Prefabs/gameTool/GridPoint", parent);
        point.setName(name);
        point.setPosition(position);
        return &point.at<Label>();
    };

    const MgrGamePlay& grid = gamePlay();
    gridPointLabelsX.clear();
    for (int x = 0; x < grid.screenCellCountX; ++x) {
        const Vec2 position = grid.getPosition(x, toolbarRows) + Vec2{0, gridPointOffset};
        gridPointLabelsX.push_back(addPoint("x_" + std::to_string(x), position));
    }
    gridPointLabelsY.clear();
    for (int y = 0; y < grid.screenCellCountY; ++y) {
        const Vec2 position = grid.getPosition(0, y) - Vec2{gridPointOffset, 0};
        gridPointLabelsY.push_back(addPoint("y_" + std::to_string(y), position));
    }
}

void FrameMainGameTool::onSelectedListItem(int type, int subType) {
    if (type != selectedObjectType) closeAllButtonGroup(type);
    selectedObjectType = type;
    selectedObjectSubType = subType;
}

void FrameMainGameTool::onSelectedItem(Node& item) {
    selectedObjectType = ToolButtonGroup::getObjType(item);
    selectedObjectSubType = ToolButtonGroup::getObjSubType(item);
}

void FrameMainGameTool::closeAllButtonGroup(int currentType) {
    for (ToolButtonGroup* group : groups_) group->close(currentType);
}

void FrameMainGameTool::setButtonActiveState() {
    if (tools().currentToolType == TOOL_TYPE::NONE) return;
    const Node& toolbar = node().at("panel_top");
    const bool offersUpload = tools().canUploadMap && !tools().isDeveloper();
    toolbar.at("RightAnchor/button_play").setActive(!offersUpload);
    toolbar.at("RightAnchor/button_upload").setActive(offersUpload);

    // Where the toolbar has no room for the developer's buttons, they hang below the others.
    const bool isRoomy = rootData().m_realScreenSize.x >= roomyToolbarWidth;
    const Vec2 corner = toolbar.at<Anchor>("RightAnchor").pixelOffset;
    // With room, the buttons go left from the corner at -168, -252 and -336, which leaves one
    // pitch free for the first step. Without room, they go down at -84, -168 and -252.
    Vec2 place = isRoomy ? Vec2{-buttonPitch, 0} : Vec2{};
    for (const std::string_view name : {"button_save", "button_load", "button_reset"}) {
        place -= isRoomy ? Vec2{buttonPitch, 0} : Vec2{0, buttonPitch};
        toolbar.at<Anchor>(name).pixelOffset = corner + place;
        toolbar.at(name).setActive(tools().isDeveloper());
    }
}

void FrameMainGameTool::update() {
    if (appliedSize_.isStale(engine())) ScreenReset();
    const bool isBusy = root().m_activatedModal || root().IsLoadingActive();
    if (isBusy) {
        // Otherwise the way the pointer moved under a dialog would be painted as a line once the
        // dialog closes.
        endStroke();
    } else {
        followPointer();
        if (tools().isDeveloper()) scrollByKeys();
        if (wasBackKeyPressed()) onExit();
    }
    showCursor(isBusy || !engine().get<Device>().isDesktop() ? std::nullopt : drawableCell());
    node().at("panel_hint").setActive(tools().objectHistory.empty());
}

// Players are kept to the visible rows below the toolbar. The other modes may reach any cell here,
// and addObjectGrid then refuses what lies outside the stage.
std::optional<Cell> FrameMainGameTool::drawableCell() const {
    const MgrGamePlay& grid = gamePlay();
    const Cell cell = grid.getCoordinate(grid.getMousePosition());
    const bool isOnField = cell.x >= 0 && cell.x < grid.screenCellCountX && cell.y >= toolbarRows &&
                           cell.y < grid.screenCellCountY;
    const bool isAllowed = isOnField || tools().currentToolType != TOOL_TYPE::PLAYER;
    return isAllowed && grid.canTouchArea() ? std::optional(cell) : std::nullopt;
}

void FrameMainGameTool::endStroke() {
    lastDrawObjectType = -1;
    strokeCell_.reset();
}

void FrameMainGameTool::followPointer() {
    // A quick click may begin and end between two frames.
    const auto isDown = [this](Key key) { return input().isHeld(key) || input().wasPressed(key); };
    const bool draws = isDown(Key::PrimaryButton);
    const Key button = draws ? Key::PrimaryButton : Key::SecondaryButton;
    if (!isDown(button) || engine().get<WidgetEvents>().tookPress()) return endStroke();
    // A new press starts a stroke of its own. The release matters when the secondary button is
    // still held: erasing then begins at the pointer and does not continue the line just drawn.
    if (input().wasPressed(button) || input().wasReleased(Key::PrimaryButton)) endStroke();

    const auto reached = draws ? drawableCell() : gamePlay().getCoordinate(gamePlay().getMousePosition());
    // Off the field this stores an empty cell, so a pointer that comes back starts anew where it
    // enters and draws no line across the gap.
    const auto from = std::exchange(strokeCell_, reached);
    if (!reached) return;
    for (const Cell cell : cellsAlong(from.value_or(*reached), *reached)) {
        addObjectGrid(gridMoveX + cell.x, gridMoveY + cell.y, draws ? selectedObjectType : eraser,
                      selectedObjectSubType);
        // Set only after the add, so that the first cell still counts as a new press for
        // addObjectGrid. In later frames of the stroke the kinds are equal, and a counted object
        // under a resting pointer keeps its number.
        if (draws) lastDrawObjectType = selectedObjectType;
    }
    closeAllButtonGroup(selectedObjectType);
    // A changed map has to be cleared again before it may be uploaded. The exchange refreshes the
    // toolbar only when the flag was set, not in each frame of the stroke.
    if (std::exchange(tools().canUploadMap, false)) setButtonActiveState();
}

/// Frames the cell under the mouse, with a faint picture of what a press would put there.
void FrameMainGameTool::showCursor(std::optional<Cell> cell) {
    Node& cursor = node().at("cursor");
    cursor.setActive(cell.has_value());
    if (!cell) return;
    cursor.setPosition(gamePlay().getPosition(*cell));
    const ToolGridObjectInfo* info = tools().findInfo(selectedObjectType);
    // An occupied cell shows no picture, because a press there would not place anything.
    const bool wouldPlace = info && !objectAt(gridMoveX + cell->x, gridMoveY + cell->y);
    cursor.at("sprite_eraser").setActive(selectedObjectType == eraser);
    cursor.at<Sprite>("sprite_object").setSprite(wouldPlace ? info->editorSprite(selectedObjectSubType) : "");
}

void FrameMainGameTool::scrollByKeys() {
    const Seconds now = clock().now();
    // Limits a held key to one cell per scrollPeriod. onMoveGridMap stores the new time with every
    // step it takes.
    if (now - gridMoveLastTime <= scrollPeriod) return;
    if (input().isHeld(Key::A)) {
        onMoveGridMap(now, gridMoveX - 1, gridMoveY);
    } else if (input().isHeld(Key::D)) {
        onMoveGridMap(now, gridMoveX + 1, gridMoveY);
    } else if (input().isHeld(Key::W)) {
        onMoveGridMap(now, gridMoveX, gridMoveY - 1);
    } else if (input().isHeld(Key::S)) {
        onMoveGridMap(now, gridMoveX, gridMoveY + 1);
    } else if (input().wasPressed(Key::Q)) {
        onMoveGridMap(now, 0, 0);
    }
}

void FrameMainGameTool::onMoveGridMap(Seconds moveLastTime, int moveX, int moveY) {
    if (!tools().isDeveloper()) return;
    gridMoveLastTime = moveLastTime;
    // The last column or row can come to the screen's edge, but the view never starts outside the
    // stage.
    gridMoveX = std::clamp(moveX, 0, GridMapData::maxCellCount - 1);
    gridMoveY = std::clamp(moveY, 0, GridMapData::maxCellCount - 1);
    for (int x = gridMoveX; Label * label : gridPointLabelsX) label->setText(std::to_string(x++));
    for (int y = gridMoveY; Label * label : gridPointLabelsY) label->setText(std::to_string(y++));
    // The map moves against the view: with an offset of (3, 2), stage cell (3, 2) lies where (0,
    // 0) was. The labels above and followPointer count with the same offset, so all of them have
    // to agree.
    gridMap_->setPosition(gamePlay().sizeOfCells(-gridMoveX, gridMoveY));
}

}  // namespace vantor
