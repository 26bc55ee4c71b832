#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// Sends the ball off in a straight line, unless the cell at its muzzle has other plans.
class Launcher : public GamePlayBlock {
protected:
    struct Flight {
        float speed;
        GAME_PLAY_BALL_STATE ballState;
        GAME_PLAY_BALL_TOUCH_STATE touchState;
    };

    void onInit() override;

    /// It may kill the ball, so nothing follows it.
    void fire(Vec2 vector, const Flight& flight);

private:
    /// A solid object blocks the muzzle.
    virtual void misfire(GamePlayObject& obstacle, Vec2 vector) = 0;

    /// The next step's contact does the catching, so the ball is handed on once a step at most.
    void receiveBall();
};

/// Fires the ball sideways as soon as it lands on top. A tap ends the flight.
class HorizontalLauncher : public Launcher {
protected:
    explicit HorizontalLauncher(Direction direction) : direction_(direction) {}

private:
    void collisionEnterTopBall(const Collision&) override;
    void delayLaunch();
    void misfire(GamePlayObject&, Vec2) override;

    Direction direction_;
};

/// Holds the ball while its arrow turns, and fires on a tap. Nothing but a contact ends the flight.
class AimingLauncher : public Launcher {
protected:
    explicit AimingLauncher(int directionCount) : directionCount_(directionCount) {}

private:
    static constexpr int noDirection = -1;

    void onInit() override;
    void onStart() override;
    void onTriggerEnterBall(Collider& collider) override;
    void catchBall(Collider& collider);
    void onUpdate() override;
    void nextDirection();
    void resolveTap();
    void misfire(GamePlayObject& obstacle, Vec2 vector) override;

    int directionCount_;
    /// That of the ball, while it holds it.
    Collider* currentCollider = nullptr;
    int currentVectorIndex = noDirection;
    /// When the arrow last turned. A catch does not reset it, so the first direction usually shows at once.
    Ticks lastCheckTime{};
};

struct GamePlayObject_8 : HorizontalLauncher {
    GamePlayObject_8() : HorizontalLauncher(Direction::Left) {}
};

struct GamePlayObject_9 : HorizontalLauncher {
    GamePlayObject_9() : HorizontalLauncher(Direction::Right) {}
};

struct GamePlayObject_15 : AimingLauncher {
    GamePlayObject_15() : AimingLauncher(4) {}
};

struct GamePlayObject_16 : AimingLauncher {
    GamePlayObject_16() : AimingLauncher(8) {}
};

}  // namespace vantor
