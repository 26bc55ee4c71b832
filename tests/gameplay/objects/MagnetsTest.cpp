/*
 * Checks that a landing on a magnet pulls in the nearest solid object on its side, and that the
 * ball dies if it is caught between the two. The table compares pictures of the stage before and
 * after. The sandwich test moves the ball by hand while the block is on its way.
 */
#include "../Stages.h"
#include "TinyStages.h"

namespace vantor::test {
namespace {

// A magnet is the initial of the side that it pulls from.
const Legend legend = {{'u', {47}}, {'r', {48}}, {'d', {49}}, {'l', {50}}, {'m', {12}}, {'^', {31}}};

// In the first row the block in column 4 flies over the star to column 1, next to the magnet,
// while the one behind it in column 5 stays put.
TEST(Magnets, PullTheNearestSolidObjectNextToThemselves) {
    // clang-format off
    expectOutcomes(legend, {
        {"from the right, past a star", {"......", "S.....", "r.*.##"}, {}, "PLAY", {"......", "S.....", "r#*..#"}},
        {"from the left", {".....", "....S", "##..l"}, {}, "PLAY", {".....", "....S", "#..#l"}},
        {"from below", {".", "S", "d", ".", ".", "#"}, {}, "PLAY", {".", "S", "d", "#", ".", "."}},
        {"a red emitter from below", {".", "S", "d", ".", ".", "^"}, {}, "PLAY", {".", "S", "d", "^", ".", "."}},
        {"nothing to pull", {"...", "..S", "#.r"}, {}, "PLAY", {"...", "..S", "#.r"}},
        {"a platform shields", {"....", "S.#.", "r.m#", "..#."}, {}, "PLAY", {"....", "S.#.", "r.m#", "..#."}},
    });
    // clang-format on
}

using MagnetSandwich = StageTest;

TEST_F(MagnetSandwich, KillsTheBallInThePulledBlocksWay) {
    struct Case {
        const char* what;
        Rows rows;
        /// Where the ball is put once it has bounced.
        Cell ball;
        const char* outcome;
    };
    const Case cases[] = {
        {"above", {"#.", "..", "..", "S.", "u#"}, {0, 3}, "DEAD"},
        {"above, dodged", {"#.", "..", "..", "S.", "u#"}, {1, 3}, "PLAY"},
        {"right", {"....", "S...", "r..#", "####"}, {1, 2}, "DEAD"},
        {"right, dodged", {"....", "S...", "r..#", "####"}, {1, 0}, "PLAY"},
        {"left", {"....", "...S", "#..l", "####"}, {2, 2}, "DEAD"},
        {"left, on the far side", {".....", "...S.", "#..l.", "#####"}, {4, 2}, "PLAY"},
        {"below never kills", {".", ".", "S", "d", ".", ".", "#"}, {0, 4}, "PLAY"},
    };
    for (const auto& [what, rows, cell, outcome] : cases) {
        game.playRows(rows, legend);
        // A fast upward speed shows that the ball has just bounced off the magnet, so the pull has
        // begun. Moving the ball earlier would prevent that landing.
        ASSERT_TRUE(game.runUntil([&] { return game.ball().vy > 1; }));
        // Puts the ball at rest into the gap that is closing, or for the rows that expect PLAY out
        // of it, beyond the magnet or below it.
        throwBall(cell, {});
        game.wait(0.6s);
        EXPECT_EQ(game.state().playState, outcome) << what;
    }
}

}  // namespace
}  // namespace vantor::test
