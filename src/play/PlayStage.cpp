/*
 * Starts a stage and lays it out again when the screen changes size. A new visit runs through
 * startVisit, which clears what the last one left before gameStart resets the round, builds the
 * grid, places the ball and sets up the tutorial, in that order. The grid can be passed over more
 * than once: the first pass creates the objects, and on a foldable device later ones only move
 * them. OnResetScreen uses the same ball and grid steps, so both paths depend on isSetGrid and
 * setGridLists.
 */
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/Templates.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gameplay/GamePlayShieldBlock.h"
#include "play/FrameMainGamePlay.h"
#include "play/PlayItem.h"
#include "play/Tutorials.h"
#include "services/PlatformToolsManager.h"
#include "shell/MgrTable.h"
#include "shell/StageTableData.h"
#include "shell/UserData.h"

namespace vantor {

using enum GAME_PLAY_STATE;

namespace {

constexpr Seconds relayoutStep = 0.1s;

/// The relayout finds an object again by this name.
std::string objectName(int x, int y, int kind, int subKind) {
    // Cell (3, 5) with kind 12 and sub kind 2 gives "[3_5]_12:2"; with sub kind 0 it gives
    // "[3_5]_12".
    return subKind > 0 ? fmt::format("[{}_{}]_{}:{}", x, y, kind, subKind)
                       : fmt::format("[{}_{}]_{}", x, y, kind);
}

}  // namespace

void FrameMainGamePlay::initialize() {
    MgrGamePlay& game = gamePlay();
    game.onBeforeSavePoint.clear();
    game.onSavePoint = game.onMySavePoint = noCell;
    game.objectActiveItem.clear();
    game.gameStartTime = game.stageSkipTimeCheckStartTime = clock().now();
    game.gamePlayTime = {};
    game.nextPlayStageData = game.getNextStageData();
    game.stageSkipShowFlag = !game.nextPlayStageData;
}

// Forgets save points, placed items and play time first. gameStart does not clear these itself, so
// calling it alone restarts the stage with them.
void FrameMainGamePlay::startVisit() {
    initialize();
    gameStart(READY);
}

void FrameMainGamePlay::startNextStage() {
    MgrGamePlay& game = gamePlay();
    if (!game.nextPlayStageData) return gotoLobby();

    userData().setCurrentStageIndex(userData().getCurrentStageIndex() + 1);
    // The map must be taken before startVisit, whose initialize overwrites nextPlayStageData with
    // the stage after this one. The index is advanced first because setTutorial reads it.
    game.currentGridMapData = game.getGridMapData(*game.nextPlayStageData);
    // setTutorial may have left the type at TUTORIAL_PLAY for the stage just finished.
    game.setGamePlayType(GAME_PLAY_TYPE::NORMAL_PLAY);
    startVisit();
}

void FrameMainGamePlay::gameStart(GAME_PLAY_STATE gamePlayState) {
    MgrGamePlay& game = gamePlay();
    // Makes setGrid clear the old objects and create new ones. The list is emptied with it, since
    // it holds plain pointers to the old objects.
    isSetGrid = false;
    setGridLists.clear();
    isTutorialStage6_Item1 = isTutorialStage6_Item2 = isTutorialStage7_Item1 = isTutorialStage7_Item2 = false;
    engine().tweens().stopAll();
    root().ShowLoading(false);
    game.destroyAllPlayEffect();

    game.setGamePlayState(gamePlayState);
    game.releaseBall();
    game.setBallActionState(GAME_PLAY_BALL_ACTION_STATE::None);
    game.switchElectricShockFlag = true;
    game.switchNormalFlag.clear();
    game.switchStarFlag = false;
    // With a save point the stars gained so far are kept, and setGrid leaves their cells empty.
    // This has to be settled before the grid is built.
    if (!game.hasSavePoint()) {
        game.gainStarCount = 0;
        game.gainStarPoint.clear();
    }
    game.prevStartCount = 0;

    setGrid();
    setBall();
    updateItemState();
    panel_stageSkip->setActive(game.isNumberedPlay());
    slider_stageSkip->node().setActive(false);
    setTutorial();
}

void FrameMainGamePlay::setGrid() {
    MgrGamePlay& game = gamePlay();
    if (!isSetGrid) game.clearGamePlayObjectArray();

    const GridMapData& map = game.currentGridMapData;
    for (int y = 0; y < map.cellCountY; ++y) {
        for (int x = 0; x < map.cellCountX; ++x) {
            const int kind = map.typeArray[x][y];
            // Kinds below 1 are empty cells. The arrays are indexed by column first, then by row.
            if (kind < 1 || std::ranges::count(game.gainStarPoint, game.cellKey({x, y})) > 0) continue;
            createGridObject(x, y, kind, map.subTypeArray[x][y], false);
        }
    }
    // Placed blocks come after the map's objects, because restorePlacedBlock looks for an object
    // of the map in the same cell.
    for (const auto& [key, item] : game.objectActiveItem) {
        if (item == blockItem) restorePlacedBlock(game.cellOfKey(key));
    }

    // A copy, since an object may take itself or others out of the table as it starts.
    auto table = game.objectActivities.objects();
    for (GamePlayObject* object : std::vector(table.begin(), table.end())) {
        object->onResetData();
        object->onStart();
    }

    // Shields wait until every object has been through onResetData and onStart. The cast gives
    // null for an object of another class, which is passed over.
    for (const auto& [key, item] : game.objectActiveItem) {
        auto* block = dynamic_cast<GamePlayShieldBlock*>(game.getObject(game.cellOfKey(key)));
        if (item == shieldItem && block) block->setActiveSheild(true, 0s);
    }
    gridMap().setPosition({});
    // True makes the next call move objects rather than create them. Elsewhere it stays false, and
    // each call rebuilds the whole grid.
    isSetGrid = platformTools().isGalaxyfoldable;
}

void FrameMainGamePlay::restorePlacedBlock(Cell cell) {
    GamePlayObject* original = gamePlay().objectActivities.find(gamePlay().cellKey(cell));
    // On a moving pass createGridObject creates nothing: it finds the block by name and shifts it.
    if (!original || isSetGrid) {
        return createGridObject(cell.x, cell.y, kindNumber(GAME_PLAY_OBJECT_TYPE::Item0), 0, false);
    }
    // The block stood where an object of the map had been, which now takes its cell back.
    original->placeAt(cell);
    original->onEnter();
}

void FrameMainGamePlay::createGridObject(int x, int y, int objType, int objSubType, bool isItem) {
    const std::string name = objectName(x, y, objType, objSubType);
    const Vec2 position = gamePlay().getPosition(x, y);
    // On a moving pass only the position changes, so an object keeps its state. An item is exempt
    // and is created even then.
    if (isSetGrid && !isItem) {
        for (GamePlayObject* object : setGridLists) {
            if (object->node().name() == name) object->node().setPosition(position);
        }
        return;
    }

    GamePlayObject* object = gamePlay().pullGamePlayObject(x, y, objType);
    if (!object) return;
    object->setSubType(objSubType);
    Node& placed = object->node();
    placed.setName(name);
    placed.setParent(gridMap());
    placed.setScale(1);
    placed.setPosition(position);
    placed.setActive(true);
    // Called once the object has its sub type, place and parent and is active.
    object->onEnter();
    // Only a foldable device has moving passes, so only there is the list needed.
    if (platformTools().isGalaxyfoldable) setGridLists.push_back(object);
}

void FrameMainGamePlay::setBall() {
    MgrGamePlay& game = gamePlay();
    game.lastBouncedPoint = startFlag() + Direction::Down;
    ball().node().setActive(true);
    ball().currentVeclocity = {};
    if (game.hasSavePoint()) {
        // Reading onSavePoint also clears it, so it serves one start. The next falls back on
        // onMySavePoint, unless onSavePoint has been set again in between.
        const Cell armed = std::exchange(game.onSavePoint, noCell);
        placeBallAbove(armed == noCell ? game.onMySavePoint : armed);
    } else {
        placeBallAbove(startFlag());
    }
}

Cell FrameMainGamePlay::startFlag() const {
    return {gamePlay().currentGridMapData.beginX, gamePlay().currentGridMapData.beginY};
}

// Works out the position from the cell, so it also holds after a relayout has moved the cells. The
// ball goes one cell up from the given one, shifted by beginBallOffset.
void FrameMainGamePlay::placeBallAbove(Cell cell) {
    const MgrGamePlay& game = gamePlay();
    Node& opponent = gridMap().at("multiball");
    opponent.setActive(isMatch());
    opponent.at<Sprite>().size = {game.ballSize, game.ballSize};

    ball().applySize();
    ball().setPosition(game.getPosition(cell + Direction::Up) + game.beginBallOffset);
    ball().updateMoveMap(false);
    if (isMatch()) shareStart();
}

void FrameMainGamePlay::setTutorial() {
    MgrGamePlay& game = gamePlay();
    Node& panel = node().at("panel_tutorial");
    // The panel is hidden and its old overlay removed before any return below, so a stage without
    // a tutorial shows nothing of the last one.
    panel.setActive(false);
    removeTutorial(panel);
    game.isPlayingTutorial = false;
    if (!game.isNumberedPlay()) return;

    const int index = userData().getCurrentStageIndex();
    const auto* row = tables().GetValue<StageTableData>("uid", std::to_string(index));
    // The stage index counts from 0 and addTutorial from 1, so index 5 asks for the overlay of
    // stage 6. addTutorial comes last in the condition because it adds the overlay as it answers.
    if (!row || row->tutorial != 1 || !addTutorial(panel, toInt(index + 1.0))) return;
    panel.setActive(true);
    game.isPlayingTutorial = true;
    game.setGamePlayType(GAME_PLAY_TYPE::TUTORIAL_PLAY);
}

/// An aid to development: numbers the columns and the rows.
void FrameMainGamePlay::setGridLabel() {
    const MgrGamePlay& game = gamePlay();
    Node& points = gridMap().at("gridPoints");
    // Labels of an earlier call go first, so calling this again does not stack them.
    points.destroyChildren();
    const auto addLabel = [&](std::string_view axis, int number, Vec2 position) {
        Node& point = engine().templates().require("Prefabs/gameTool/GridPoint", points);
        point.setName(fmt::format("{}_{}", axis, number));
        point.setPosition(position);
        point.at<Label>().setText(std::to_string(number));
    };
    const GridMapData& map = game.currentGridMapData;
    for (int x = 0; x < map.cellCountX; ++x) addLabel("x", x, game.getPosition(x, 2) + Vec2{0, 15});
    for (int y = 0; y < map.cellCountY; ++y) addLabel("y", y, game.getPosition(0, y) - Vec2{15, 0});
}

/// A foldable screen of another size has another number of columns, which moves every cell.
Routine FrameMainGamePlay::OnResetScreen() {
    MgrGamePlay& game = gamePlay();
    // Taken before the first wait, so the new size already counts as applied while the routine is
    // paused.
    appliedSize_.take(engine());
    if (game.getGamePlayState() == MULTI_LOADING_WAIT) co_return;
    ball().node().setActive(false);
    co_await realTime(relayoutStep);

    // A default Cell counts as no bounce yet, and the ball goes back to the start flag.
    if (game.lastBouncedPoint == Cell()) {
        game.lastBouncedPoint = startFlag() + Direction::Down;
        placeBallAbove(startFlag());
    } else {
        placeBallAbove(game.lastBouncedPoint);
    }
    setGrid();
    co_await realTime(relayoutStep);

    // Read after the waits, so a change of state during them counts. A dead ball, or one that has
    // cleared the stage, stays hidden.
    const GAME_PLAY_BALL_STATE ballState = game.getBallState();
    ball().node().setActive(ballState != GAME_PLAY_BALL_STATE::Dead &&
                            ballState != GAME_PLAY_BALL_STATE::Clear);
    restoreSelection();
}

}  // namespace vantor
