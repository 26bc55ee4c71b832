/*
 * Gives several blocks their own response to the ball on top of the shared contact handling in
 * GamePlayBlock. The base handler mostly runs first, and the block then breaks, plays its effect
 * or takes hold of the ball.
 */
#include "gameplay/objects/Blocks.h"

#include "engine/Engine.h"

namespace vantor {
namespace {

constexpr Vec2 springEffectOffset{0, 24};
constexpr Color placedBlockDebris{0.9f, 0.7f, 0, 0.5f};

}  // namespace

void BreakableBlock::onInit() {
    // The member pointer picks the tuning value for the kind: jumpNormalSpeed for 4,
    // jumpDestroySpeed for 7.
    jumpPower = game().*bounceSpeed_;
    isDisposable = true;
}

void BreakableBlock::broken() {
    playEffect(debris_);
    playFX("sn4");
    GamePlayBlock::broken();
}

void BreakableBlock::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    broken();
}

void BreakableBlock::onTriggerEnterBall(Collider& ball) {
    if (checkBallBoundsSide(ball.node()) == BoundsSide::Top) broken();
}

void GamePlayObject_4::onTriggerEnterBall(Collider& ball) {
    // Taken before the block can break, so that the bounce goes by the side of the first contact.
    const BoundsSide side = checkBallBoundsSide(ball.node());
    BreakableBlock::onTriggerEnterBall(ball);
    triggerBounceProcess(side);
}

void GamePlayObject_6::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    playFX("sn8");
    playEffect("effect_block_jump", springEffectOffset);
}

void GamePlayObject_19::onCollisionEnterBall(const Collision& collision, BoundsSide side) {
    GamePlayBlock::onCollisionEnterBall(collision, side);
    // A corner contact has no side, so the ball is held at whichever flank is nearer.
    if (side == BoundsSide::None) stickTo(flankNearestBall());
    game().lastBouncedPoint = cell();
}

void GamePlayObject_19::stickTo(Direction side) {
    placeBallAgainst(side);
    ball().currentVeclocity = {};
    // Together with the Once state, this prepares jumpOffStickyBlock: the next press on either
    // side sends the ball off this way. Left gives -1, away from the block.
    game().stickyDirection = unitVector(side).x;
    game().setBallTouchState(GAME_PLAY_BALL_TOUCH_STATE::Once);
    game().setBallState(GAME_PLAY_BALL_STATE::Sticky);
}

void GamePlayObject_201::onInit() {
    BouncingBlock::onInit();
    collisionOverlapGroup = 4;
}

void GamePlayObject_201::onEnter() {
    GamePlayBlock::onStart();
    engine().tweens().stop(node());
}

void GamePlayObject_201::onCollisionEnterBall(const Collision& collision, BoundsSide side) {
    GamePlayBlock::onCollisionEnterBall(collision, side);
    // No side is tested, so a touch from below uses the block up as well.
    broken();
}

void GamePlayObject_201::broken() {
    playFX("sn4");
    playEffect("effect_block_destruction", {}, 0, placedBlockDebris);
    // Recorded where it was placed, though a magnet may have moved it since.
    game().objectActiveItem.erase(game().cellKey({startX, startY}));
    GamePlayBlock::broken();
}

}  // namespace vantor
