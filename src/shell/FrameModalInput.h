#pragma once

#include <functional>
#include <string>

#include "engine/ui/TextInput.h"
#include "shell/FrameBase.h"

namespace vantor {

/// Asks for one line of text. Attach it, then call `setData`.
class FrameModalInput : public ModalFrame<FRAME_NAME::ModalInput> {
public:
    /// Never receives an empty text.
    using Callback = std::function<void(const std::string&)>;

    FrameModalInput();

    void OnEnter() override;
    void setData(std::string_view title, Callback _callback, int characterLimit,
                 TextInput::Validation validation);

private:
    void awake() override;
    void onClickConfirm();
    void onClickClose();

    Label* label_title = nullptr;
    TextInput* input_text = nullptr;
    Callback callback;
};

}  // namespace vantor
