/*
 * Routes three buttons through one handler, which tells them apart by node name; a press on a node
 * with another name only makes the sound.
 */
#include "shell/FrameModalGameExit.h"

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/QuarvelData.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"

namespace vantor {

FrameModalGameExit::FrameModalGameExit() {
    offer("onClickButton", &FrameModalGameExit::onClickButton);
}

void FrameModalGameExit::OnEnter() {
    FrameBase::OnEnter();
    node().at<Label>("label_message").setText(strings().EXIT_MESSAGE);
    // Decided afresh on each entry, while the handler asks its own question again at the press.
    node().at<Button>("button_moregame").setUsable(QuarvelData::instance(engine()).mayShowBoard());
}

void FrameModalGameExit::onClickButton(Node& obj) {
    playFX("sn1");
    if (obj.name() == "button_o") {
        // The quit takes effect after this frame, so the detach that follows still runs.
        KillProcess();
        detach();
    } else if (obj.name() == "button_x") {
        detach();
    } else if (obj.name() == "button_moregame" && QuarvelData::instance(engine()).CanShowMoreGames(false)) {
        rootData().m_isFacebookCommunity = !rootData().m_isFacebookCommunity;
        root().AttachFrame(FRAME_NAME::ModalMoreGames);
        detach();
    }
}

void FrameModalGameExit::KillProcess() {
    engine().quit();
}

}  // namespace vantor
