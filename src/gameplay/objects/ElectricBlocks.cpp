/*
 * Keeps the electric blocks and their switch in step through one shared flag,
 * switchElectricShockFlag. Blocks copy it into their look and collider when they start and
 * whenever their state is updated.
 */
#include "gameplay/objects/ElectricBlocks.h"

namespace vantor {

void GamePlayObject_13::updateActiveState() {
    const bool isLive = game().switchElectricShockFlag;
    showVariant({isLive});
    objCollider->setEnabled(isLive);
    passActiveState = isLive;
}

void GamePlayObject_13::onStart() {
    GamePlayShieldBlock::onStart();
    updateActiveState();
}

void GamePlayObject_13::onTriggerEnterBall(Collider& ball) {
    GamePlayShieldBlock::onTriggerEnterBall(ball);
    // A shield takes the contact in place of the ball.
    if (game().switchElectricShockFlag && !hasShield) game().killBall();
}

void GamePlayObject_13::onCollisionEnterBall(const Collision& collision, BoundsSide side) {
    GamePlayShieldBlock::onCollisionEnterBall(collision, side);
    // The name tells a hit on the shield's collider from one on the block's own.
    if (collision.own.node().name() == "sprite_shield") shatterShield(side, 0s);
}

void GamePlayObject_14::onInit() {
    BouncingBlock::onInit();
    collisionOverlapGroup = 2;
}

void GamePlayObject_14::onStart() {
    BouncingBlock::onStart();
    updateActiveState();
}

void GamePlayObject_14::collisionEnterTopBall(const Collision& collision) {
    BouncingBlock::collisionEnterTopBall(collision);
    // Flipped before the update, because updateActiveState reads the flag.
    game().switchElectricShockFlag = !game().switchElectricShockFlag;
    updateActiveStates(GAME_PLAY_OBJECT_TYPE::SwitchElectricShockBlock);
}

}  // namespace vantor
