#pragma once

#include "gameplay/objects/PatrollingBlock.h"

namespace vantor {

/// Moves back and forth between obstacles. Those of a kind that start in line form a chain, which the one in
/// front moves and turns.
class MovingPlatform : public PatrollingBlock {
protected:
    using PatrollingBlock::PatrollingBlock;

    void onStart() override;
    /// Does nothing unless this is the front of its chain.
    void leadChain();
    virtual void moveBy(Vec2 shift) { node().setPosition(position() + shift); }

private:
    void onInit() override { jumpPower = game().jumpNormalSpeed; }

    /// Goes by start cells: when a stage is laid out anew in place, the later blocks are not yet back in
    /// theirs.
    MovingPlatform* startedBeside(Direction side) const;
    MovingPlatform* link(Direction side) const { return side == forward() ? ahead_ : behind_; }

    /// Its neighbours in the chain: the one to its right or above it, and the other.
    MovingPlatform* ahead_ = nullptr;
    MovingPlatform* behind_ = nullptr;
};

/// Tests for a crush before it moves, by the ball's middle.
class GamePlayObject_11 : public MovingPlatform {
public:
    GamePlayObject_11() : MovingPlatform(Direction::Right) {}

private:
    void onUpdate() override;
    bool isBallInCellAhead() const;
};

/// Starts downward. Tests for a crush after it has moved, by the ball's edges.
class GamePlayObject_12 : public MovingPlatform {
public:
    GamePlayObject_12() : MovingPlatform(Direction::Up) {}

private:
    void onStart() override;
    void moveBy(Vec2 shift) override;
    void onUpdate() override;
    bool isBallJustBelow() const;
};

}  // namespace vantor
