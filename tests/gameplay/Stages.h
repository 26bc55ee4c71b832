#pragma once

#include "gameplay/GamePlayObject.h"
#include "support/Game.h"

namespace vantor::test {

/// The plain kinds: breakable, jump, breakable jump, sticky and placed blocks, and the four ball items.
inline const Legend plainKinds = {{'b', {4}},   {'j', {6}},   {'J', {7}},   {'s', {19}}, {'p', {201}},
                                  {'D', {101}}, {'H', {102}}, {'T', {103}}, {'P', {104}}};

/// A game in which a test plays tiny stages and reaches for the ball.
class StageTest : public ::testing::Test {
protected:
    using BallState = GAME_PLAY_BALL_STATE;

    explicit StageTest(Settings settings = {}) : game(std::move(settings)) {}

    void play(const std::vector<std::string>& rows) {
        game.run("key up left\nkey up right");
        game.playRows(rows, plainKinds);
        game.state();
    }
    MgrGamePlay& manager() { return game.get<MgrGamePlay>(); }
    VantorNew& ball() { return *manager().ballObject; }

    /// Puts the ball at an offset from the middle of a cell, and gives it a velocity.
    void throwBall(Cell cell, Vec2 offset, Vec2 velocity = {}) {
        ball().setPosition(manager().getPosition(cell) + offset);
        ball().currentVeclocity = velocity;
    }
    Vec2 offsetFrom(Cell cell) { return ball().position() - manager().getPosition(cell); }
    /// Runs until this many fixed steps are done.
    void steps(int count) {
        const auto last = game.engine().clock().step() + count;
        while (game.engine().clock().step() < last) game.frames();
    }

    Game game;
};

}  // namespace vantor::test
