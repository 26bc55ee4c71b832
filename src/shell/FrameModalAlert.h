#pragma once

#include "shell/RootBase.h"

namespace vantor {

/// The message box behind `RootBase::ShowAlert`.
class FrameModalAlert : public ModalFrame<FRAME_NAME::ModalAlert> {
public:
    FrameModalAlert();

    using FrameBase::SetData;
    void SetData(std::string_view message, AlertButtonType buttonType, std::int64_t coin);
    void SetMethod(Action confirm, Action cancel);

    void OnOK() { answer("sn1", m_confirm); }
    void OnCancel() { answer("sn2", m_cancel); }
    /// Cancels if there is a choice, and confirms a lone OK.
    void OnCloseBackKey();
    void Escape() override {}

private:
    /// Takes a copy of the callback, which may show the next alert.
    void answer(std::string_view sound, Action callback);

    Action m_confirm;
    Action m_cancel;
};

}  // namespace vantor
