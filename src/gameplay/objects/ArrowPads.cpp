/*
 * Releases the ball from its present state, then either replaces its vertical speed and keeps the
 * sideways one, or starts a dash.
 */
#include "gameplay/objects/ArrowPads.h"

namespace vantor {
namespace {

constexpr float upwardSpeed = 1.4f;
constexpr float downwardSpeed = -1.45f;
/// A sideways fling, as shares of the dash item's power.
constexpr Vec2 dashShare{0.7f, 0.2f};

}  // namespace

void ArrowPad::onInit() {
    if (direction_ == Direction::Up) jumpPower = upwardSpeed;
}

void ArrowPad::onTriggerEnterBall(Collider&) {
    using enum GAME_PLAY_BALL_STATE;
    game().releaseBall();
    Vec2& velocity = ball().currentVeclocity;
    if (direction_ == Direction::Up) {
        game().lastBouncedPoint = cell();
        velocity.y = jumpPower;
    } else if (direction_ == Direction::Down) {
        velocity.y = downwardSpeed;
    } else {
        game().setBallState(direction_ == Direction::Right ? ActionRight : ActionLeft);
        // The 1 keeps the lift, as a sideways unit vector has no height. With a power of 2, Right
        // gives {1.4, 0.4} and Left {-1.4, 0.4}.
        velocity = dashShare * Vec2{unitVector(direction_).x, 1} * game().doubleJumpPower;
    }
    playFX("sn8");
}

}  // namespace vantor
