#pragma once

#include "gameplay/GamePlayObject.h"

namespace vantor {

/// Solid, and not about to move away by itself.
inline bool isObstacle(const GamePlayObject* object) {
    return object && !object->canPass() && !object->isMover;
}

/// Whether an obstacle in the next cell is so near that no ball fits between it and the block. At a gap of
/// exactly half a cell the kinds differ.
inline bool isClosingOnObstacle(const MgrGamePlay& game, const GamePlayObject& block, Direction direction,
                                bool includesLimit = true) {
    const GamePlayObject* next = game.getObject(block.cell() + direction);
    if (!isObstacle(next)) return false;
    const float apart = distance(next->position(), block.position());
    const float limit = 1.5f * game.screenCellSize;
    return apart < limit || (includesLimit && apart == limit);
}

/// Whether any of the ball is in the block's column.
inline bool isBallInColumn(const MgrGamePlay& game, const GamePlayObject& block) {
    return std::abs(game.ballObject->position().x - block.position().x) <=
           (game.screenCellSize + game.ballSize) / 2;
}

/// Whether the ball is in the block's column, wholly between its middle and that of the cell above.
inline bool isBallJustAbove(const MgrGamePlay& game, const GamePlayObject& block) {
    const float height = game.ballObject->position().y - block.position().y;
    const float radius = game.ballSize / 2;
    return isBallInColumn(game, block) && height - radius >= 0 && height + radius <= game.screenCellSize;
}

}  // namespace vantor
