/*
 * Asks for a text and hands it to the callback of the last `setData`. The fields are looked up in
 * `awake`, which has to run before `OnEnter` and `setData`, since both use the pointers directly.
 */
#include "shell/FrameModalInput.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"

namespace vantor {

FrameModalInput::FrameModalInput() {
    offer("onClickConfirm", &FrameModalInput::onClickConfirm);
    offer("onClickClose", &FrameModalInput::onClickClose);
}

void FrameModalInput::awake() {
    label_title = &node().at<Label>("label_title");
    input_text = &node().at<TextInput>("input_text");
}

void FrameModalInput::OnEnter() {
    FrameBase::OnEnter();
    // Clears what an earlier showing may have left in the field.
    input_text->setText("");
    input_text->focus();
}

void FrameModalInput::setData(std::string_view title, Callback _callback, int characterLimit,
                              TextInput::Validation validation) {
    label_title->setText(title);
    callback = std::move(_callback);
    input_text->characterLimit = characterLimit;
    input_text->validation = validation;
}

void FrameModalInput::onClickConfirm() {
    if (const std::string text = input_text->text(); !text.empty()) {
        // A copy, because it may call `setData`.
        if (const Callback receive = callback) receive(text);
        // Only a text that is not empty closes the dialog here; the callback has run by then.
        detach();
    } else {
        // The press on the button took the keyboard from the field.
        input_text->focus();
    }
    playFX("sn1");
}

void FrameModalInput::onClickClose() {
    detach();
    playFX("sn2");
}

}  // namespace vantor
