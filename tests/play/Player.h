#pragma once

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Files.h"
#include "gameplay/MgrGamePlay.h"
#include "shell/RootBase.h"
#include "shell/UserData.h"
#include "support/Game.h"

namespace vantor::test {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// Holding the right key takes that many stars, and then the flag.
inline std::vector<std::string> corridor(int stars = 3) {
    const std::string row = "S" + std::string(stars, '*') + std::string(4 - stars, '.') + "E#";
    return {".######", row, "#######"};
}

/// The game, with the moves that the tests of the play screen share.
class Player : public Game {
public:
    using Game::Game;

    UserData& record() { return get<UserData>(); }
    bool shows(std::string_view name) { return node(name).active; }

    /// Replaces the shipped stages with that many corridors; call it before the game starts.
    void useCorridors(int count) {
        std::string table = "uid\ttype\tfileName\ttutorial\n";
        for (int uid = 0; uid < count; ++uid) table += fmt::format("{}\t2\tcorridor\t0\n", uid);
        ASSERT_FALSE(replaceFile(folder.path() / "stageData/StageTableData.txt", table));
        ASSERT_FALSE(replaceFile(folder.path() / "stageData/corridor.csv", stageText(corridor())));
    }

    /// Opens the play screen as the screens for the other play types do.
    void playAs(GAME_PLAY_TYPE type, const std::vector<std::string>& rows) {
        lobby();
        get<MgrGamePlay>().currentGridMapData = GridMapData(stageText(rows));
        get<MgrGamePlay>().setGamePlayType(type);
        root().AttachFrame(FRAME_NAME::MainGamePlay);
        frames();
    }

    [[nodiscard]] bool holdUntil(Key key, const std::function<bool()>& condition) {
        keyDown(key);
        const bool happened = runUntil(condition, 20s);
        keyUp(key);
        return happened;
    }
    [[nodiscard]] bool runToTheClear() {
        return holdUntil(Key::Right, [this] { return root().isShowing(FRAME_NAME::ModalGameClear); });
    }
    [[nodiscard]] bool runToDeath(Key key) {
        return holdUntil(key, [this] { return state().playState == "DEAD"; });
    }

    /// A button of the clear dialog, which acts after a moment.
    void leaveClearDialog(std::string_view button) {
        click(button);
        wait(0.6s);
    }
    void clickItem(int item) { click(fmt::format("RightAnchor/button_item_{}", item)); }

    Vec2 pixelsOf(Cell cell) {
        return Camera::current(engine())->toPixels(get<MgrGamePlay>().getPosition(cell));
    }
    void tap(Vec2 pixels) {
        movePointer(pixels);
        press(Key::PrimaryButton);
    }
    void place(int item, Cell cell) {
        clickItem(item);
        tap(pixelsOf(cell));
        click("button_selection_ok");
    }

    std::vector<Cell> cellsOf(GAME_PLAY_OBJECT_TYPE kind) {
        std::vector<Cell> cells;
        for (const ObjectState& object : objects()) {
            if (object.kind == kindNumber(kind)) cells.push_back({object.x, object.y});
        }
        return cells;
    }
    /// Where a node shows on the screen.
    Vec2 pixelsOf(std::string_view name) {
        return Camera::current(engine())->toPixels(findNode(name)->sceneTransform().position);
    }
};

}  // namespace vantor::test
