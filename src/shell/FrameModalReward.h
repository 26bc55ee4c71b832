#pragma once

#include <string_view>

#include "shell/FrameBase.h"

namespace vantor {

/// Tells how to reach the support, and fetches the coins that it has granted to this installation.
class FrameModalReward : public ModalFrame<FRAME_NAME::ModalReward> {
public:
    FrameModalReward();

    void OnEnter() override;
    /// Takes the reward server's reply: a number of coins, which are paid when the player confirms them.
    void receivedReward(std::string_view result);

private:
    void onClickButton(Node& go);
};

}  // namespace vantor
