/*
 * Decides which side of a block is touched, from the offset between the two centres. The ball
 * tests also weigh its velocity and whether the neighbouring cell leaves that side open. They try
 * the centre first, then top and bottom, then left and right, so the order settles which side a
 * corner counts as. The block and shield tests go by position alone.
 */
#include "gameplay/GamePlayShieldBlock.h"

namespace vantor {
namespace {

/// A ball that rises more slowly than this is on its way up past a block's edge, and does not bounce on it.
constexpr float slowestRisingBounce = 0.8f;
/// In units: how far the physics may let the ball sink into a side.
constexpr float sideTolerance = 1;

/// Where the ball is, seen from the middle of a block.
struct Approach {
    Vec2 offset;
    float cell;

    // With a cell of 48 the centre must lie within 24 on both axes; a margin of 10 cuts that to
    // 14.
    bool isInside(float margin) const {
        return std::abs(offset.x) + margin < cell / 2 && std::abs(offset.y) + margin < cell / 2;
    }
    // Wider than the block itself: for a cell of 60 it reaches about 46 to either side, where the
    // edge is at 30. A ball that overhangs the edge can thus still land on top.
    bool isInColumn() const { return std::abs(offset.x) <= cell / 1.3f; }
    bool isInRow() const { return std::abs(offset.y) <= cell / 2; }
    bool isAbove() const { return offset.y > cell / 3; }
    bool isBelow() const { return offset.y < -cell / 3; }
};

}  // namespace

// Neighbours that let the ball through leave a side open, but one with jump power closes the left
// and right sides. Above and below, a mover also leaves the side of a block that does not move
// open.
bool GamePlayObject::isOpen(Direction side) const {
    const GamePlayObject* other = neighbour(side);
    if (!other) return true;
    const bool letsThrough = other->isPortal() || other->canPass();
    return isHorizontal(side) ? letsThrough && other->jumpPower <= 0
                              : letsThrough || (!isMover && other->isMover);
}

BoundsSide GamePlayObject::checkBallBoundsSide(const Collision& collision) const {
    const Approach at{collision.other.node().position() - position(), game().screenCellSize};
    const Vec2 velocity = ball().currentVeclocity;

    if (at.isInside(0)) return BoundsSide::Center;
    if (at.isInColumn()) {
        // At 0 or falling the ball may land, rising at 0.5 it may not, and at 1.2 it may again.
        const bool mayLand = velocity.y <= 0 || velocity.y > slowestRisingBounce;
        if (at.isAbove() && mayLand && isOpen(Direction::Up)) return BoundsSide::Top;
        if (at.isBelow() && velocity.y > 0 && isOpen(Direction::Down)) return BoundsSide::Bottom;
    }
    if (at.isInRow()) {
        // With a contact distance of 40, an offset of 39 already counts as touching.
        const float beside = game().contactDistance() - sideTolerance;
        if (at.offset.x <= -beside && velocity.x >= 0 && isOpen(Direction::Left)) return BoundsSide::Left;
        if (at.offset.x >= beside && velocity.x <= 0 && isOpen(Direction::Right)) return BoundsSide::Right;
    }
    return BoundsSide::None;
}

BoundsSide GamePlayObject::checkBallBoundsSide(const Node& objectTrans) const {
    const Approach at{objectTrans.position() - position(), game().screenCellSize};
    const Vec2 velocity = ball().currentVeclocity;

    // Here the whole ball must fit inside the cell, not just its middle. The tests below differ
    // from the collision's too: a ball at rest does not land on top, and left and right ask for no
    // minimum distance.
    if (at.isInside(game().ballSize / 2)) return BoundsSide::Center;
    if (at.isInColumn() && velocity.y < 0 && at.isAbove() && isOpen(Direction::Up)) return BoundsSide::Top;
    if (at.isBelow() && velocity.y > 0 && isOpen(Direction::Down)) return BoundsSide::Bottom;
    if (velocity.x >= 0 && at.offset.x <= 0 && isOpen(Direction::Left)) return BoundsSide::Left;
    if (velocity.x <= 0 && at.offset.x >= 0 && isOpen(Direction::Right)) return BoundsSide::Right;
    return BoundsSide::None;
}

BoundsSide GamePlayObject::checkBlockBoundsSide(const Collision& collision) const {
    // The offset is turned into the block's own frame, so the sides rotate with the block. (3, -8)
    // is the bottom; equal distances count as left or right.
    const Vec2 offset = node().sceneTransform().unapply(collision.other.node().sceneTransform().position);
    if (std::abs(offset.y) > std::abs(offset.x)) return offset.y > 0 ? BoundsSide::Top : BoundsSide::Bottom;
    return offset.x > 0 ? BoundsSide::Right : BoundsSide::Left;
}

BoundsSide GamePlayShieldBlock::checkShieldBoundsSide(const Collision& collision) const {
    const Approach at{collision.other.node().position() - position(), game().screenCellSize};
    if (at.isInside(0)) return BoundsSide::Center;
    // With a cell of 48 and a contact distance of 44, an offset of (30, 26) is the top and (30,
    // 10) the right.
    const bool isOverOrUnder = std::abs(at.offset.x) < game().contactDistance() && !at.isInRow();
    if (isOverOrUnder) return at.offset.y > 0 ? BoundsSide::Top : BoundsSide::Bottom;
    if (std::abs(at.offset.y) >= game().contactDistance()) return BoundsSide::None;
    return at.offset.x < 0 ? BoundsSide::Left : BoundsSide::Right;
}

}  // namespace vantor
