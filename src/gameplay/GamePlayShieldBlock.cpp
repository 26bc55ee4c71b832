#include "gameplay/GamePlayShieldBlock.h"

namespace vantor {

void GamePlayShieldBlock::setActiveSheild(bool flag, Seconds delay) {
    node().at("sprite_shield").setActive(flag);
    start(setShieldAfter(flag, delay));
}

void GamePlayShieldBlock::onStart() {
    GamePlayBlock::onStart();
    // It may come from the pool with the shield, or the grace after one, of another stage.
    hasShield = false;
    lastHitMineShieldTime = -1h;
    setActiveSheild(false, 0s);
}

Routine GamePlayShieldBlock::setShieldAfter(bool flag, Seconds delay) {
    co_await gameTime(delay);
    hasShield = flag;
}

}  // namespace vantor
