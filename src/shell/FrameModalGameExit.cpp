#include "shell/FrameModalGameExit.h"

#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "shell/StringTable.h"

namespace vantor {

FrameModalGameExit::FrameModalGameExit() {
    offer("onClickButton", &FrameModalGameExit::onClickButton);
}

void FrameModalGameExit::OnEnter() {
    FrameBase::OnEnter();
    node().at<Label>("contents/label_message").setText(strings().EXIT_MESSAGE);
}

void FrameModalGameExit::onClickButton(Node& obj) {
    playFX("sn1");
    if (obj.name() == "button_o") {
        KillProcess();
        detach();
    } else if (obj.name() == "button_x") {
        detach();
    }
}

void FrameModalGameExit::KillProcess() {
    engine().quit();
}

}  // namespace vantor
