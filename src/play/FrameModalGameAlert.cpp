/*
 * Shows a message with two buttons, and runs the stored action if the answer is yes.
 */
#include "play/FrameModalGameAlert.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"

namespace vantor {

FrameModalGameAlert::FrameModalGameAlert() {
    offer("onClickButton", &FrameModalGameAlert::onClickButton);
}

void FrameModalGameAlert::SetData(const std::any& data1, const std::any& data2) {
    node().at<Label>("label_message").setText(std::any_cast<const std::string&>(data1));
    // Without an action the member is emptied, so that one from an earlier question cannot run.
    confirm = data2.has_value() ? std::any_cast<Action>(data2) : Action();
}

void FrameModalGameAlert::onClickButton(Node& obj) {
    // The action runs while the dialog is still attached.
    if (obj.name() == "button_o" && confirm) confirm();
    if (obj.name() == "button_o" || obj.name() == "button_x") detach();
}

}  // namespace vantor
