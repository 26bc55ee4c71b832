#pragma once

#include "shell/FrameBase.h"

namespace vantor {

/// Asks whether to quit the app.
class FrameModalGameExit : public ModalFrame<FRAME_NAME::ModalGameExit> {
public:
    FrameModalGameExit();

    void OnEnter() override;

private:
    void onClickButton(Node& obj);
    /// Ends the app in order, after this frame.
    void KillProcess();
};

}  // namespace vantor
