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
/// any turns it off, until the next step finds another still pressed.
class GamePlayObject_24 : public GamePlayBlock {
public:
    void onStart() override;
    void updateActiveState() override { showVariant({game().switchStarFlag}); }

private:
    void onTriggerEnterBall(Collider&) override {}
    void triggerStayed(Collider& other) override { setSwitch(true, other); }
    void triggerExited(Collider& other) override { setSwitch(false, other); }

    void setSwitch(bool isOn, const Collider& cause);
};

}  // namespace vantor
