#pragma once

#include <string_view>

#include "shell/FrameBase.h"

namespace vantor {

/// Tells how to reach the support, and fetches the coins that it has granted to this installation.
///
/// The coins of a reply are kept in the player's record at once, and paid when the player confirms them.
/// Those that a closed game or a late reply left unconfirmed are offered again in the lobby.
class FrameModalReward : public ModalFrame<FRAME_NAME::ModalReward> {
public:
    FrameModalReward();

    void OnEnter() override;
    /// Takes the reward server's reply: a number of coins, which are paid when the player confirms them.
    void receivedReward(std::string_view result);

private:
    void onClickButton(Node& go);
    /// A reply that came after the player was told that none came.
    void receivedLateReward(std::string_view result);
};

/// Shows the alert that pays the coins that wait in the player's record, if there are any. False when there
/// are none.
bool offerRewardDue(const GameComponent& from);

}  // namespace vantor
