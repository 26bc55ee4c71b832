#include "gameplay/objects/Mine.h"

#include "engine/Clock.h"

namespace vantor {
namespace {

/// For how long after its shield broke a mine answers as if it had one, and for how long it is harmless.
constexpr Seconds shieldLinger = 0.1s;
constexpr Seconds graceTime = 0.5s;

}  // namespace

void GamePlayObject_10::onCollisionEnterBall(const Collision& collision, BoundsSide side) {
    const bool isArmed = toTicks(clock().now() - lastHitMineShieldTime) > toTicks(graceTime);
    if (hasShield) {
        brokenShield(side);
    } else if (side == BoundsSide::Bottom) {
        triggerBounceProcess(side);
    } else if (side == BoundsSide::Top && isArmed) {
        dead(side);
    } else if (isLaunchFlight(game().getBallState())) {
        bounceOffSide(flankNearestBall());
    } else if (collision.own.node().name() == "sprite_mine" && isArmed) {
        dead(side);
    } else if (side != BoundsSide::Top) {
        triggerBounceProcess(side);
    }
}

void GamePlayObject_10::brokenShield(BoundsSide side) {
    if (!isFromAbove(side)) triggerBounceProcess(side);
    shatterShield(side, shieldLinger);
    lastHitMineShieldTime = clock().now();
}

void GamePlayObject_10::dead(BoundsSide side) {
    if (!game().spendPower()) return game().killBall();
    if (isFromAbove(side)) ball().currentVeclocity.y = game().jumpNormalSpeed;
}

}  // namespace vantor
