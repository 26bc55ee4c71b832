#pragma once

#include "gameplay/GamePlayBlock.h"
#include "gameplay/GamePlayItem.h"

namespace vantor {

/// A star that can only be taken while a plate is pressed.
class GamePlayObject_23 : public GamePlayItem {
public:
    void onStart() override;
    void updateActiveState() override { showVariant({game().switchStarFlag}); }

private:
    void triggerStayed(Collider& other) override;
};

/// A plate that the ball or a solid object presses by being in its cell. All plates work one switch: leaving
/// any turns it off, until the next step finds another still pressed. A block that turns passable where it
/// lies has left it too.
class GamePlayObject_24 : public GamePlayBlock {
public:
    void onStart() override;
    void updateActiveState() override { showVariant({game().switchStarFlag}); }

private:
    void onTriggerEnterBall(Collider&) override {}
    void triggerStayed(Collider& other) override;
    void triggerExited(Collider& other) override;

    void setSwitch(bool isOn);

    /// What pressed it when it was last heard, in the order in which it came. Only compared, never followed.
    std::vector<const Collider*> weights_;
};

}  // namespace vantor
