#include "fuzz/FuzzedGame.h"

#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "shell/RootBase.h"

namespace vantor::fuzz {

void FuzzedGame::steer() {
    for (const Key key : {Key::Right, Key::Left}) {
        keyDown(key);
        frames(20);
        keyUp(key);
    }
    press(Key::Right);
    press(Key::Right);
}

void FuzzedGame::finishStage() {
    const MgrGamePlay& manager = MgrGamePlay::Instance(engine());
    for (const ObjectState& object : objects()) {
        if (object.kind == kindNumber(GAME_PLAY_OBJECT_TYPE::EndFlag) && manager.isPlaying())
            manager.ballObject->setPosition(object.position);
    }
    for (int frame = 0; frame < 15; ++frame) engine().runFrame(0.1s);
}

void FuzzedGame::tryToClick(std::initializer_list<std::string_view> buttons) {
    for (const std::string_view button : buttons) {
        Node* node = findNode(button);
        if (!node || !node->isActive() || root().isShowing(FRAME_NAME::ModalAlert)) continue;
        try {
            click(*node);
        } catch (const DriveError&) {
            // It lies under a dialog.
        }
        settle();
    }
}

}  // namespace vantor::fuzz
