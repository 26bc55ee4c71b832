/*
 * Runs a shield's life on a block: the reset on start, the raising, and the shattering, which can
 * bounce the ball and frees the item's entry in the manager.
 */
#include "gameplay/GamePlayShieldBlock.h"

namespace vantor {

void GamePlayShieldBlock::setActiveSheild(bool flag, Seconds delay) {
    node().at("sprite_shield").setActive(flag);
    if (flag) shieldedIn_ = cell();
    start(setShieldAfter(flag, delay));
}

void GamePlayShieldBlock::onStart() {
    GamePlayBlock::onStart();
    // It may come from the pool with the shield, or the grace after one, of another stage.
    hasShield = false;
    lastHitMineShieldTime = -1h;
    setActiveSheild(false, 0s);
}

void GamePlayShieldBlock::shatterShield(BoundsSide side, Seconds delay) {
    constexpr Color shardColor{0.62f, 0.9f, 1, 0.5f};
    playFX("sn4");
    if (isFromAbove(side) || side == BoundsSide::None) {
        if (hasRoomOnTop()) placeBallAgainst(Direction::Up);
        ball().currentVeclocity.y = game().jumpNormalSpeed;
    }
    playEffect("effect_block_destruction", {}, 0, shardColor);
    game().objectActiveItem.erase(game().cellKey(shieldedIn_));
    // Until the delay has run, `hasShield` keeps its value, so the block still counts as shielded
    // for that long after the sprite has gone.
    setActiveSheild(false, delay);
}

Routine GamePlayShieldBlock::setShieldAfter(bool flag, Seconds delay) {
    co_await gameTime(delay);
    hasShield = flag;
}

}  // namespace vantor
