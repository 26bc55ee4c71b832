#pragma once

#include "shell/RootBase.h"

namespace vantor {

/// A question with a yes and a no, over a stage.
class FrameModalGameAlert : public ModalFrame<FRAME_NAME::ModalGameAlert> {
public:
    FrameModalGameAlert();

    using FrameBase::SetData;
    /// Takes the message as a `std::string`, and what a yes does as an `Action`, or nothing.
    void SetData(const std::any& data1, const std::any& data2) override;

private:
    void onClickButton(Node& obj);

    Action confirm;
};

}  // namespace vantor
