#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/ObjectType.h"
#include "editor/ToolData.h"
#include "gameplay/Cell.h"
#include "shell/FrameBase.h"
#include "shell/ScreenLayout.h"

namespace vantor {

class Label;
class ToolButtonGroup;

/// The stage editor: the player paints objects onto the grid, clears the map in a test play and uploads it.
class FrameMainGameTool : public MainFrame<FRAME_NAME::MainGameTool> {
public:
    /// The kind that empties a cell.
    static constexpr int eraser = 0;

    FrameMainGameTool();

    void OnInit(RootBase& root) override;
    void OnEnter() override;

    /// Sets what the pointer draws.
    void onSelectedListItem(int type, int subType);

    // The grid

    void clearObjectGrid();
    /// Merges a map into the grid: its empty cells erase, and its objects go where there is room.
    void setGridTextData(const GridMapData& data);
    /// Never overwrites an object. Beyond a kind's limit, the oldest of that kind give way.
    void addObjectGrid(int x, int y, int type, int subType);
    void removeObjectGrid(int x, int y);
    std::string stageText() const;

private:
    void load(const Properties& properties) override;
    void update() override;
    ToolData& tools() const { return ToolData::instance(engine()); }

    void showCurrentMap();
    void ScreenReset();
    void placeGridPoints();
    void closeAllButtonGroup(int currentType);
    void setButtonActiveState();
    void onSelectedItem(Node& item);

    // Pointer and keys

    /// The cell of the screen under the pointer, if the player may draw there.
    std::optional<Cell> drawableCell() const;
    void followPointer();
    void endStroke();
    void showCursor(std::optional<Cell> cell);
    void scrollByKeys();
    void onMoveGridMap(Seconds moveLastTime, int moveX, int moveY);

    // The grid

    GameToolObject* objectAt(int x, int y) const;
    void place(const ToolGridObjectInfo& info, int x, int y, int subType);
    /// The objects that count toward that kind's limit, newest first, without the `count` newest.
    std::vector<GameToolObject*> getHistoryExtraObject(int type, int count) const;
    /// Shows its number on every object of that kind.
    void designateSequence(int type);

    // The toolbar

    void onClickGamePlay();
    void onClickUpload();
    void upload(const std::string& title);
    void onUploaded();
    void onClickReset();
    Routine onClickSave();
    Routine onClickLoad();
    void onClickExit();
    void onExit();
    /// Goes to the browser, or in developer mode to the lobby.
    void leave();

    int selectedObjectType = kindNumber(GAME_PLAY_OBJECT_TYPE::NormalBlock);
    int selectedObjectSubType = 0;
    /// The kind that the press in progress draws; -1 between presses.
    int lastDrawObjectType = -1;
    /// The cell of the screen that the stroke in progress reached in the last frame.
    std::optional<Cell> strokeCell_;
    /// How many cells the grid is scrolled, in developer mode.
    int gridMoveX = 0;
    int gridMoveY = 0;
    Seconds gridMoveLastTime{};
    std::vector<Label*> gridPointLabelsX;
    std::vector<Label*> gridPointLabelsY;
    std::vector<ToolButtonGroup*> groups_;
    Node* gridMap_ = nullptr;
    AppliedScreenSize appliedSize_;
};

}  // namespace vantor
