#pragma once

#include "shell/FrameBase.h"

namespace vantor {

/// Shows how far the seven-day attendance cycle has come. The lobby has paid the reward already.
class FrameModalAttend : public ModalFrame<FRAME_NAME::ModalAttend> {
public:
    FrameModalAttend();

    void OnEnter() override;

private:
    void onClickOk();
};

}  // namespace vantor
