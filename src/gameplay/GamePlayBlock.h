#pragma once

#include "gameplay/GamePlayObject.h"

namespace vantor {

/// The base of the solid blocks: finds the side that the ball struck, and bounces it off that side.
class GamePlayBlock : public GamePlayObject {
public:
    /// Leaves the stage; breakable kinds add their sound and debris.
    virtual void broken() { returnToPool(); }

protected:
    void onTriggerEnter2D(Collider& other) override;
    void onTriggerEnterBall(Collider& ball) override;
    void onCollisionEnter2D(const Collision& collision) override;
    void onCollisionEnterBall(const Collision& collision, BoundsSide side) override;

    void collisionEnterTopBall(const Collision&) override { bounceOffTop(); }
    void collisionEnterBottomBall(const Collision&) override { bounceOffBottom(); }
    void collisionEnterLeftBall(const Collision&) override { bounceOffSide(Direction::Left); }
    void collisionEnterRightBall(const Collision&) override { bounceOffSide(Direction::Right); }

    /// The standard bounce off that side, without a kind's own handlers; none for `Center` and `None`.
    void triggerBounceProcess(BoundsSide boundsSide);
    void bounceOffSide(Direction side);
    /// Puts the ball against that side, and keeps its place along it.
    void placeBallAgainst(Direction side) { ball().setPosition(spotAgainst(side)); }
    Direction flankNearestBall() const {
        return ball().position().x < position().x ? Direction::Left : Direction::Right;
    }
    /// Whether the ball, if it were put on top, would be clear of the walls.
    bool hasRoomOnTop() const;

private:
    Vec2 spotAgainst(Direction side) const;
    /// A bounce puts the ball on top. That must not take it into a wall above, which would lift it in turn,
    /// nor through this block when something has driven it in from below.
    bool wouldLiftThroughWall(BoundsSide side) const;
    /// The ball slips off the nearer flank, or is crushed if a wall is in the way.
    void squeezeBallOut();
    void bounceOffTop();
    void bounceOffBottom();
};

/// A block from whose top the ball takes the ordinary bounce.
class BouncingBlock : public GamePlayBlock {
protected:
    void onInit() override { jumpPower = game().jumpNormalSpeed; }
};

}  // namespace vantor
