#pragma once

#include "gameplay/GamePlayObject.h"

namespace vantor {

/// What the ball passes through: the flags, the stars and the ball items.
class GamePlayItem : public GamePlayObject {
protected:
    /// Counts this object as a star, and takes it off the stage.
    void takeStar();

private:
    void triggerEntered(Collider& other) override;
    void reachEndFlag();
    void takeBallItem(GAME_PLAY_BALL_ACTION_STATE action);
};

}  // namespace vantor
