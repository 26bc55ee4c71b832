#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// Landing on it makes it the save point, from which the player may pay to continue after a death.
class GamePlayObject_56 : public BouncingBlock {
public:
    void onStart() override;
    /// Lights the block if it is the save point, and darkens it if not.
    void updateActiveState() override;

private:
    void onAwake() override;
    void onUpdate() override;
    void collisionEnterTopBall(const Collision& collision) override;

    void setEffectsActive(bool active);

    Node* effect0 = nullptr;
    Node* effect1 = nullptr;
    bool showEffect = false;
};

}  // namespace vantor
