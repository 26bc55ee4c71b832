/*
 * Draws an object up against the magnet and kills the ball if it is caught between them. A landing
 * on top picks the target and starts a tween towards the adjoining cell. The tween's steps then
 * keep the target's cell up to date and test for the crush.
 */
#include "gameplay/objects/Magnets.h"

#include "engine/Engine.h"
#include "gameplay/objects/Lines.h"

namespace vantor {

void Magnet::onInit() {
    BouncingBlock::onInit();
    collisionOverlapGroup = 5;
}

void Magnet::collisionEnterTopBall(const Collision& collision) {
    GamePlayBlock::collisionEnterTopBall(collision);
    GamePlayObject* targetBlock = game().objectActivities.nearest(
        cell(), side_, [](const GamePlayObject& object) { return object.canMagnet(); });
    // What moves on its own stays free, and shields all that lies behind it.
    if (!targetBlock || targetBlock->isMover) return;
    engine().tweens().moveTo(targetBlock->node(), game().getPosition(cell() + side_),
                             {.duration = game().magnetPullTime,
                              .ease = Ease::CircularOut,
                              .onStep = [this, targetBlock](float) { onUpdateTween(*targetBlock); }});
}

void Magnet::onUpdateTween(GamePlayObject& obj) {
    using enum GAME_PLAY_OBJECT_TYPE;
    // The line of a rising emitter would otherwise stick out of the magnet's top for a frame.
    if (side_ == Direction::Down && (obj.is(SafetyTopLineBlock) || obj.is(DangerousTopLineBlock))) {
        static_cast<LineEmitter&>(obj).ForceLineUpdate();
    }
    obj.updateCell();
    const float reach = game().screenCellSize * game().magnetSandwichFactor;
    if (isBallInTheWayOf(obj) && distance(obj.position(), position()) <= reach) game().killBall();
}

bool Magnet::isBallInTheWayOf(const GamePlayObject& pulled) const {
    const float size = game().screenCellSize;
    const Vec2 offset = ball().position() - position();
    if (side_ == Direction::Down) return false;
    if (side_ == Direction::Up) {
        return std::abs(offset.x) < size / 2 && offset.y > 0 && ball().position().y < pulled.position().y;
    }
    // Positive towards the pulled object on either side: for a left magnet, an offset of -12 gives
    // 12.
    const float ahead = offset.x * unitVector(side_).x;
    // The whole ball has to be within the row: with a cell of 40 and a ball of 20, its middle must
    // be less than 10 off.
    return ahead > 0 && ahead < size && std::abs(offset.y) < (size - game().ballSize) / 2;
}

}  // namespace vantor
