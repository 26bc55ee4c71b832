/*
 * Passes a line on from emitter to corner to corner in one chain of calls: a draw that finds a
 * target ends in onHitObject(), which signals a corner there, and that corner draws in turn.
 */
#include "gameplay/objects/Lines.h"

namespace vantor {
namespace {

/// Tells the target, if it is a corner, of a line that travels in that direction.
void signalCorner(GamePlayObject& target, int color, Direction direction) {
    using enum GAME_PLAY_OBJECT_TYPE;
    // Needs the corner kinds to be numbered in one unbroken run.
    if (target.type >= kindNumber(LineTopControlBlock) && target.type <= kindNumber(LineLeftControlBlock)) {
        // A line that travels up arrives at the bottom side.
        static_cast<GamePlayLineSupport&>(target).onSign(color, opposite(direction));
    }
}

}  // namespace

void LineEmitter::onStart() {
    GamePlayLine::onStart();
    lineObject->setColorType(color_);
}

void LineEmitter::onUpdate() {
    GamePlayLine::onUpdate();
    drawLineToDirection(direction_);
}

void LineEmitter::onHitObject(GamePlayObject& obj) {
    signalCorner(obj, color_, direction_);
}

void LineCorner::onSign(int _colorType, Direction _hitSide) {
    if (isDrawing_) return;
    GamePlayLineSupport::onSign(_colorType, _hitSide);
    if (hitSide != first_ && hitSide != second_) return;
    isDrawing_ = true;
    setLine(colorType);
    drawLineToDirection(exitSide());
    isDrawing_ = false;
}

void LineCorner::onHitObject(GamePlayObject& obj) {
    signalCorner(obj, colorType, exitSide());
}

}  // namespace vantor
