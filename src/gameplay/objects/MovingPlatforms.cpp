/*
 * Moves platforms in chains that turn together at an obstacle, and kills the ball when one closes
 * on it. Chains are linked in onStart(), from start cells. In an update, leadChain() returns at
 * once for all but the block in front, which moves and turns itself and those behind it. A turn
 * reverses heading(), so the block at the other end leads from then on.
 */
#include "gameplay/objects/MovingPlatforms.h"

#include <cmath>

namespace vantor {

void MovingPlatform::leadChain() {
    const Direction way = heading();
    if (link(way)) return;
    const Direction back = opposite(way);
    // Blocked, it still runs on to the middle of its own cell: with that at 100 and a heading to
    // the right, it goes on from 98 and turns at 101.
    const Vec2 target = game().getPosition(isHitBlock(neighbour(way)) ? cell() : cell() + way);

    for (MovingPlatform* block = this; block; block = block->link(back)) block->moveBy(stride());

    if (dot(target - position(), unitVector(way)) > 0) return;
    // Taken once, because the loop starts with this block and changes moveSpeed.
    const float turned = -moveSpeed;
    for (MovingPlatform* block = this; block; block = block->link(back)) block->setMoveSpeed(turned);
}

void MovingPlatform::onStart() {
    PatrollingBlock::onStart();
    moveSpeed = game().moveBlockSpeed;
    ahead_ = startedBeside(forward());
    behind_ = startedBeside(opposite(forward()));
}

MovingPlatform* MovingPlatform::startedBeside(Direction side) const {
    const Cell beside = cell() + side;
    GamePlayObject* object = game().objectActivities.find(game().cellKey(beside));
    const bool isLinked = object && object->type == type && Cell{object->startX, object->startY} == beside;
    return isLinked ? static_cast<MovingPlatform*>(object) : nullptr;
}

void GamePlayObject_11::onUpdate() {
    if (game().isPlaying() && isBallInCellAhead() && isClosingOnObstacle(game(), *this, heading(), false)) {
        return game().killBall();
    }
    updateCell();
    leadChain();
}

bool GamePlayObject_11::isBallInCellAhead() const {
    const float size = game().screenCellSize;
    const Vec2 offset = ball().position() - position();
    const float ahead = dot(offset, unitVector(heading()));
    // With a cell of 40, the ball's middle has to be between 20 and 60 ahead.
    return size / 2 < ahead && ahead < 1.5f * size && std::abs(offset.y) < size / 2;
}

void GamePlayObject_12::onStart() {
    MovingPlatform::onStart();
    moveSpeed = -moveSpeed;
}

void GamePlayObject_12::moveBy(Vec2 shift) {
    MovingPlatform::moveBy(shift);
    updateCell();
}

void GamePlayObject_12::onUpdate() {
    leadChain();
    if (!game().isPlaying()) return;
    const bool isBallAhead = heading() == Direction::Up ? isBallJustAbove(game(), *this) : isBallJustBelow();
    if (isBallAhead && isClosingOnObstacle(game(), *this, heading())) game().killBall();
}

bool GamePlayObject_12::isBallJustBelow() const {
    const float depth = position().y - (ball().position().y - game().ballSize / 2);
    return isBallInColumn(game(), *this) && 0 <= depth && depth <= game().screenCellSize;
}

}  // namespace vantor
