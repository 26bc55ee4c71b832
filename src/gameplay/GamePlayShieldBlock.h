#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// A hazard that the shield item can cover. Its template has a child "sprite_shield".
class GamePlayShieldBlock : public GamePlayBlock {
public:
    Seconds lastHitMineShieldTime{};
    bool hasShield = false;

    /// The shield shows or goes at once; `hasShield` follows after the delay, a frame later at the earliest.
    void setActiveSheild(bool flag, Seconds delay);
    void onStart() override;

protected:
    void onInit() override { collisionOverlapGroup = 4; }
    /// Breaks the shield for good. A ball that struck neither a flank nor the underside bounces off its top.
    void shatterShield(BoundsSide side, Seconds delay);
    /// The side that the ball struck, in bands that reach the ball's radius beyond the block's edges.
    BoundsSide checkShieldBoundsSide(const Collision& collision) const;

private:
    Routine setShieldAfter(bool flag, Seconds delay);

    /// Where the shield item is recorded, though a magnet may have moved the block since.
    Cell shieldedIn_;
};

}  // namespace vantor
