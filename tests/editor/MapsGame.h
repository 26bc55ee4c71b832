#pragma once

#include <fmt/core.h>

#include "editor/FrameMainGameTool.h"
#include "editor/GameToolObject.h"
#include "engine/Camera.h"
#include "gameplay/MgrGamePlay.h"
#include "shell/RootBase.h"
#include "shell/StringTable.h"
#include "support/Game.h"

namespace vantor::test {

/// A game with the moves of someone who builds and browses maps.
class MapsGame : public Game {
public:
    using Game::Game;

    ToolData& tools() { return get<ToolData>(); }
    const StringTable& strings() { return get<StringTable>(); }

    /// The text of the alert; empty when none is showing.
    std::string alert() {
        return root().isShowing(FRAME_NAME::ModalAlert) ? node("FrameModalAlert/contents/label_message").text
                                                        : "";
    }

    void clickAndSettle(std::string_view name) {
        click(name);
        settle();
    }

    void enterText(const std::string& text) {
        run("type " + text + "\nframes 1\nkey press enter");
        settle();
    }

    void openBrowser() {
        lobby();
        clickAndSettle("button_mapEditor");
    }

    void openEditor() {
        openBrowser();
        if (!tools().isDeveloper()) click("button_mapEditor");
        frames();
    }

    /// Picks a palette item such as "3" or "17:2" from whichever group offers it.
    void pick(const std::string& item) {
        const std::string name = "button_obj_" + item;
        const Node& groups = *findNode("objects");
        for (std::size_t i = 0; i < groups.childCount(); ++i) {
            Node& group = groups.child(i);
            Node* button = group.find("panel/" + name);
            if (!button || !group.isActive()) continue;
            click(group);
            if (button->isActiveSelf()) click(*button);
            return;
        }
        FAIL() << "no group offers " << name;
    }

    /// Presses on the first of these cells of the screen, and drags over the others.
    void stroke(const std::vector<Cell>& cells, Key button = Key::PrimaryButton) {
        for (const Cell cell : cells) {
            movePointer(Camera::current(engine())->toPixels(get<MgrGamePlay>().getPosition(cell)));
            keyDown(button);
            frames(2);
        }
        keyUp(button);
        frames();
    }

    void draw(const std::string& item, const std::vector<Cell>& cells) {
        pick(item);
        stroke(cells);
    }

    /// A map that is cleared by falling from its start onto its flag.
    void drawDrop() {
        draw("1", {{4, 5}});
        draw("2", {{4, 8}});
    }

    [[nodiscard]] bool reachesScreen(std::string_view screen) {
        return runUntil([&] { return state().screen == screen; });
    }

    /// The editor's objects, oldest first, such as "3@1,2 17:2@5,6".
    std::string drawn() {
        std::string list;
        for (const GameToolObject* object : tools().objectHistory) {
            list +=
                fmt::format("{}{}{}@{},{}", list.empty() ? "" : " ", object->type,
                            object->subType ? fmt::format(":{}", object->subType) : "", object->x, object->y);
        }
        return list;
    }
};

}  // namespace vantor::test
