#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// An entrance: moves the ball, at the speed that it has, to the last exit of its own number.
class GamePlayObject_25 : public GamePlayBlock {
    void onTriggerEnterBall(Collider&) override {
        for (const GamePlayObject* object : game().objectActivities.objects()) {
            if (object->is(GAME_PLAY_OBJECT_TYPE::PortalOutBlock) && object->subType == subType) {
                ball().setPosition(object->position());
            }
        }
        // The camera follows in this step, not the next, so that the ball is never drawn off the screen.
        ball().updateMoveMap(true);
    }
};

/// An exit, which leaves the ball as it is.
class GamePlayObject_26 : public GamePlayBlock {
    void onTriggerEnterBall(Collider&) override {}
};

}  // namespace vantor
