#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// The plain block.
class GamePlayObject_3 : public BouncingBlock {};

/// Breaks under the ball's first bounce.
class BreakableBlock : public GamePlayBlock {
public:
    void broken() override;

protected:
    BreakableBlock(float GameTuning::*bounceSpeed, std::string_view debris)
        : bounceSpeed_(bounceSpeed), debris_(debris) {}

    void onInit() override;
    void collisionEnterTopBall(const Collision& collision) override;
    void onTriggerEnterBall(Collider& ball) override;

private:
    float GameTuning::*bounceSpeed_;
    std::string_view debris_;
};

struct GamePlayObject_4 : BreakableBlock {
    GamePlayObject_4() : BreakableBlock(&GameTuning::jumpNormalSpeed, "effect_block_destruction") {}
    void onTriggerEnterBall(Collider& ball) override;
};

struct GamePlayObject_7 : BreakableBlock {
    GamePlayObject_7() : BreakableBlock(&GameTuning::jumpDestroySpeed, "effect_block_jump_destruction") {}
};

/// The jump block.
class GamePlayObject_6 : public GamePlayBlock {
protected:
    void onInit() override { jumpPower = game().jumpDoubleSpeed; }
    void collisionEnterTopBall(const Collision& collision) override;
};

/// The sticky block, whose sides and corners hold the ball.
class GamePlayObject_19 : public BouncingBlock {
protected:
    void onCollisionEnterBall(const Collision& collision, BoundsSide side) override;
    void collisionEnterLeftBall(const Collision&) override { stickTo(Direction::Left); }
    void collisionEnterRightBall(const Collision&) override { stickTo(Direction::Right); }

private:
    void stickTo(Direction side);
};

/// The block that the player places. It lasts for one contact, on any side.
class GamePlayObject_201 : public BouncingBlock {
public:
    void onEnter() override;
    void broken() override;

protected:
    void onInit() override;
    void onCollisionEnterBall(const Collision& collision, BoundsSide side) override;
};

}  // namespace vantor
