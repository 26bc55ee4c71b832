/*
 * Moves blocks through the grid a cell at a time, set off by the ball. One kind takes a step for a
 * landing, after its delay; the other is started by its first landing and then steps on a timer.
 * Both test the cell ahead and go through step(), which treats upward moves apart because they
 * carry the ball and can crush it against a ceiling.
 */
#include "gameplay/objects/StepMovers.h"

#include "engine/physics/Body.h"
#include "gameplay/objects/Crush.h"

namespace vantor {

void SteppingBlock::onInit() {
    BouncingBlock::onInit();
    collisionOverlapGroup = 5;
}

bool SteppingBlock::isNextCellFree() const {
    // Whatever is not a block can always be passed.
    const GamePlayObject* next = neighbour(direction_);
    return !next || next->canPass();
}

void SteppingBlock::step() {
    if (direction_ != Direction::Up) return placeAt(cell() + direction_);
    // Rising through the physics pushes the ball ahead, where a jump would land on top of it.
    setCell(cell() + direction_);
    objRigidbody->moveTo(game().getPosition(cell()));
    // The cell is the destination by now: a block rising from row 5 looks for the ball in row 4
    // and a wall in row 3.
    if (game().isPlaying() && isBallTrapped()) game().killBall();
}

bool SteppingBlock::isBallTrapped() const {
    const float size = game().screenCellSize;
    return Rect::around(game().getPosition(cell()), {size, size}).contains(ball().position()) &&
           game().isInWall(game().getPosition(cell() + Direction::Up));
}

void StepMover::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    if (isNextCellFree()) start(delayNextStep());
}

Routine StepMover::delayNextStep() {
    if (delay_ > 0s) co_await gameTime(delay_);
    step();
}

void AutoStepMover::onStart() {
    GamePlayBlock::onStart();
    isPlaying = false;
}

void AutoStepMover::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    // Later landings leave the timer alone, and the first step comes after a full interval.
    if (!std::exchange(isPlaying, true)) lastTime = clock().gameTicks();
}

void AutoStepMover::stepWhenDue() {
    if (!isPlaying || clock().gameTicks() <= lastTime + toTicks(game().autoMoveBlockSpeed)) return;
    // Set even if the way is blocked, so the next try waits a full interval too.
    lastTime = clock().gameTicks();
    nextStep();
}

void AutoStepMover::nextStep() {
    if (isNextCellFree()) step();
}

void GamePlayObject_39::collisionEnterTopBall(const Collision& collision) {
    if (game().isPlaying()) StepMover::collisionEnterTopBall(collision);
}

void GamePlayObject_39::onUpdate() {
    if (game().isPlaying() && isBallJustAbove(game(), *this) &&
        isClosingOnObstacle(game(), *this, Direction::Up)) {
        game().killBall();
    }
}

void GamePlayObject_43::fixedUpdate() {
    stepWhenDue();
    const Vec2 apart = ball().position() - position();
    // With a ball of 20, its middle is less than 10 from the block's on both axes.
    const bool holdsBall = std::max(std::abs(apart.x), std::abs(apart.y)) < game().ballSize / 2;
    if (game().isPlaying() && holdsBall && isClosingOnObstacle(game(), *this, Direction::Up))
        game().killBall();
}

}  // namespace vantor
