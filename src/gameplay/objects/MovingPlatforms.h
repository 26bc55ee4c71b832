#pragma once

#include "gameplay/GamePlayBlock.h"

namespace vantor {

/// Moves back and forth between obstacles. Those of a kind that start in line form a chain, which the one in
/// front moves and turns.
class MovingPlatform : public BouncingBlock {
protected:
    explicit MovingPlatform(Direction startHeading) : startHeading_(startHeading), heading_(startHeading) {}

    Direction heading() const { return heading_; }

    /// Does nothing unless this is the front of its chain.
    void leadChain();
    virtual void moveBy(Vec2 shift) { node().setPosition(position() + shift); }

private:
    void onInit() override;
    void onStart() override;

    /// Goes by start cells: when a stage is laid out anew in place, the later blocks are not yet back in
    /// theirs.
    MovingPlatform* startedBeside(Direction side) const;
    MovingPlatform* link(Direction side) const { return side == startHeading_ ? ahead_ : behind_; }

    Direction startHeading_;
    Direction heading_;
    /// Its neighbours in the chain, as seen at the start.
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

/// Tests for a crush after it has moved, by the ball's edges.
class GamePlayObject_12 : public MovingPlatform {
public:
    GamePlayObject_12() : MovingPlatform(Direction::Down) {}

private:
    void moveBy(Vec2 shift) override;
    void onUpdate() override;
    bool isBallJustBelow() const;
};

}  // namespace vantor
