#pragma once

#include "engine/Clock.h"
#include "gameplay/GamePlayBlock.h"
#include "gameplay/objects/Crush.h"

namespace vantor {

/// A block that goes back and forth along its row or column by itself.
class PatrollingBlock : public GamePlayBlock {
public:
    void setMoveSpeed(float speed) { moveSpeed = speed; }

protected:
    /// `forward` is the way that a positive speed takes it: right or up.
    explicit PatrollingBlock(Direction forward) : forward_(forward) { isMover = true; }

    Direction forward() const { return forward_; }
    Direction heading() const { return moveSpeed >= 0 ? forward_ : opposite(forward_); }
    /// Its way in this frame or step.
    Vec2 stride() const { return unitVector(forward_) * (moveSpeed * clock().dt()); }
    /// Whether that is an obstacle on its own row or column.
    bool isHitBlock(const GamePlayObject* obj) const {
        return isObstacle(obj) && (isHorizontal(forward_) ? obj->y() == y() : obj->x() == x());
    }

    /// In local units a second.
    float moveSpeed = 0;

private:
    Direction forward_;
};

}  // namespace vantor
