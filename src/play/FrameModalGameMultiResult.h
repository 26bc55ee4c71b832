#pragma once

#include "shell/RootBase.h"

namespace vantor {

/// How a match ended, with the way to the lobby and to another match.
class FrameModalGameMultiResult : public ModalFrame<FRAME_NAME::ModalGameMultiResult> {
public:
    FrameModalGameMultiResult();

    /// The type is 0 for a win, 1 for a loss and 2 for a draw.
    void setData(Action menu, Action again, int type);
    void Escape() override;

private:
    void onClickButton(Node& obj);

    Action callback0;
    Action callback1;
};

}  // namespace vantor
