#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// A block that moves through the grid in one direction, a cell at a time.
class SteppingBlock : public BouncingBlock {
protected:
    explicit SteppingBlock(Direction direction) : direction_(direction) {}

    void onInit() override;
    /// Only a solid block is in the way; items, flags and stars are not.
    bool isNextCellFree() const;
    /// May kill the ball.
    void step();

private:
    /// Whether the ball is in the cell that the block is rising into, under a ceiling that will not take it
    /// in. This has to be known beforehand: the rise would drive the ball through the ceiling in one step.
    bool isBallTrapped() const;

    Direction direction_;
};

/// Moves one cell each time the ball lands on it, unless a solid block is in the way.
class StepMover : public SteppingBlock {
protected:
    StepMover(Direction direction, Seconds delay) : SteppingBlock(direction), delay_(delay) {}

    void collisionEnterTopBall(const Collision& collision) override;

private:
    Routine delayNextStep();

    Seconds delay_;
};

/// Sets off when the ball first lands on it, and from then on steps whenever its way is free.
class AutoStepMover : public SteppingBlock {
public:
    void onStart() override;

protected:
    using SteppingBlock::SteppingBlock;

    void stepWhenDue();

private:
    void onUpdate() override { stepWhenDue(); }
    void collisionEnterTopBall(const Collision& collision) override;
    void nextStep();

    bool isPlaying = false;
    Ticks lastTime{};
};

/// Lifts the ball, and crushes it against a ceiling.
class GamePlayObject_39 : public StepMover {
public:
    GamePlayObject_39() : StepMover(Direction::Up, 0.15s) {}

private:
    void onUpdate() override;
    void collisionEnterTopBall(const Collision& collision) override;
};

struct GamePlayObject_40 : StepMover {
    GamePlayObject_40() : StepMover(Direction::Right, 0.1s) {}
};

struct GamePlayObject_41 : StepMover {
    GamePlayObject_41() : StepMover(Direction::Down, 0.1s) {}
};

struct GamePlayObject_42 : StepMover {
    GamePlayObject_42() : StepMover(Direction::Left, 0s) {}
};

/// Lifts the ball and crushes it too, and so keeps time with the physics.
class GamePlayObject_43 : public AutoStepMover {
public:
    GamePlayObject_43() : AutoStepMover(Direction::Up) {}

private:
    void onUpdate() override {}
    void fixedUpdate() override;
};

struct GamePlayObject_44 : AutoStepMover {
    GamePlayObject_44() : AutoStepMover(Direction::Right) {}
};

struct GamePlayObject_45 : AutoStepMover {
    GamePlayObject_45() : AutoStepMover(Direction::Down) {}
};

struct GamePlayObject_46 : AutoStepMover {
    GamePlayObject_46() : AutoStepMover(Direction::Left) {}
};

}  // namespace vantor
