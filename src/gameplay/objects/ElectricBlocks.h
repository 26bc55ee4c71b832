#pragma once

#include "gameplay/GamePlayShieldBlock.h"

namespace vantor {

/// The electric block. It stops nothing, and kills on touch while the current is on; only its shield is
/// solid.
class GamePlayObject_13 : public GamePlayShieldBlock {
    void onStart() override;
    void updateActiveState() override;
    std::string getSpriteName() const override { return "gameplay_object_13_1"; }

    void onTriggerEnterBall(Collider& ball) override;
    void onCollisionEnterBall(const Collision& collision, BoundsSide side) override;
};

/// The switch. Each landing on it turns the current of the whole stage off or on.
class GamePlayObject_14 : public BouncingBlock {
    void onInit() override;
    void onStart() override;
    void updateActiveState() override { showVariant({game().switchElectricShockFlag}); }

    void collisionEnterTopBall(const Collision& collision) override;
};

}  // namespace vantor
