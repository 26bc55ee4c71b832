#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// Each time the ball lands on it, pulls the nearest solid object on one side into the cell next to itself.
class Magnet : public BouncingBlock {
protected:
    explicit Magnet(Direction side) : side_(side) {}

private:
    void onInit() override;
    void collisionEnterTopBall(const Collision& collision) override;

    void onUpdateTween(GamePlayObject& obj);
    bool isBallInTheWayOf(const GamePlayObject& pulled) const;

    Direction side_;
};

struct GamePlayObject_47 : Magnet {
    GamePlayObject_47() : Magnet(Direction::Up) {}
};

struct GamePlayObject_48 : Magnet {
    GamePlayObject_48() : Magnet(Direction::Right) {}
};

struct GamePlayObject_49 : Magnet {
    GamePlayObject_49() : Magnet(Direction::Down) {}
};

struct GamePlayObject_50 : Magnet {
    GamePlayObject_50() : Magnet(Direction::Left) {}
};

}  // namespace vantor
