#pragma once

#include "gameplay/GamePlayShieldBlock.h"

namespace vantor {

/// The mine. Its top and its spikes kill; its base and its underside turn the ball back.
class GamePlayObject_10 : public GamePlayShieldBlock {
    void onCollisionEnterBall(const Collision& collision, BoundsSide side) override;
    void brokenShield(BoundsSide side);
    void dead(BoundsSide side);
};

}  // namespace vantor
