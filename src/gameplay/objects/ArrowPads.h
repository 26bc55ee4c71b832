#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// Flings the ball that enters it: up or down at a fixed speed, or sideways as a dash.
class ArrowPad : public GamePlayBlock {
protected:
    explicit ArrowPad(Direction direction) : direction_(direction) {}

private:
    void onInit() override;
    void onTriggerEnterBall(Collider& ball) override;

    Direction direction_;
};

struct GamePlayObject_52 : ArrowPad {
    GamePlayObject_52() : ArrowPad(Direction::Up) {}
};

struct GamePlayObject_53 : ArrowPad {
    GamePlayObject_53() : ArrowPad(Direction::Right) {}
};

struct GamePlayObject_54 : ArrowPad {
    GamePlayObject_54() : ArrowPad(Direction::Down) {}
};

struct GamePlayObject_55 : ArrowPad {
    GamePlayObject_55() : ArrowPad(Direction::Left) {}
};

}  // namespace vantor
