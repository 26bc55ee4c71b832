#include "gameplay/objects/MovingPlatforms.h"

#include <cmath>

#include "engine/Clock.h"
#include "gameplay/objects/Crush.h"

namespace vantor {

void MovingPlatform::leadChain() {
    if (link(heading_)) return;
    const Direction back = opposite(heading_);
    const Vec2 forward = unitVector(heading_);
    const Vec2 target = game().getPosition(isObstacle(neighbour(heading_)) ? cell() : cell() + heading_);
    const Vec2 shift = forward * (game().moveBlockSpeed * clock().dt());

    for (MovingPlatform* block = this; block; block = block->link(back)) block->moveBy(shift);

    if (dot(target - position(), forward) > 0) return;
    for (MovingPlatform* block = this; block; block = block->link(back)) block->heading_ = back;
}

void MovingPlatform::onInit() {
    BouncingBlock::onInit();
    isMover = true;
}

void MovingPlatform::onStart() {
    BouncingBlock::onStart();
    heading_ = startHeading_;
    ahead_ = startedBeside(startHeading_);
    behind_ = startedBeside(opposite(startHeading_));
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
    return size / 2 < ahead && ahead < 1.5f * size && std::abs(offset.y) < size / 2;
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
