/*
 * Checks the blocks that move when the ball lands on them: one kind takes a single step for each
 * landing, the other runs on from the first landing until something stops it. Tables compare where
 * the blocks end up and whether the ball lives. A last test puts a block right into the ball to
 * see which way the ball gives.
 */
#include "../Stages.h"
#include "TinyStages.h"

namespace vantor::test {
namespace {

// Those that take one step are lower case, the automatic ones upper case.
const Legend legend = {{'u', {39}}, {'r', {40}}, {'d', {41}},    {'l', {42}}, {'U', {43}}, {'R', {44}},
                       {'D', {45}}, {'L', {46}}, {'f', {51, 9}}, {'i', {25}}, {'o', {26}}};

// The S in an end picture is the start cell, not the ball, so it stays where it was drawn. A block
// that steps sideways leaves from under the ball and so gets just one landing, while one that goes
// up or down stays below it and is hit again, as in the row that ends on the floor.
TEST(StepMovers, StepOnceForEachLanding) {
    // clang-format off
    expectOutcomes(legend, {
        {"right", {"...", "S..", "r..", "###"}, {}, "PLAY", {"...", "S..", ".r.", "###"}},
        {"left", {"...", "..S", "..l", "###"}, {}, "PLAY", {"...", "..S", ".l.", "###"}},
        {"down to the floor", {".", "S", "d", ".", ".", "#"}, {}, "PLAY", {".", "S", ".", ".", "d", "#"}},
        {"up to the flag", {".", "E", ".", ".", ".", "S", "u"}, {}, "CLEAR", {}, 6s},
        {"up into a portal", {".o.", "iE.", "...", "S..", "u.."}, {}, "CLEAR"},
        {"blocked", {"..", "S.", "r#"}, {}, "PLAY", {"..", "S.", "r#"}},
        {"onto a star", {"..", "S.", "r*", "##"}, {}, "PLAY", {"..", "S.", ".r", "##"}},
        {"not from the side", {"....", "..#.", "S.r.", "####"}, Key::Right, "PLAY", {"....", "..#.", "S.r.", "####"}},
        {"crushing the ball", {".", ".", "#", ".", "S", "u"}, {}, "DEAD", {".", ".", "#", "u", "S", "."}},
    });
    // clang-format on
}

// In the first row the block runs past the star and the flicker block and stops in column 3,
// before the wall. The untouched one lies beside the ball's column and must not start by itself.
TEST(StepMovers, AutomaticOnesRunFromTheFirstLanding) {
    // clang-format off
    expectOutcomes(legend, {
        {"right", {".....", "S....", "R*f.#", "#####"}, {}, "PLAY", {".....", "S....", ".*fR#", "#####"}},
        {"left", {".....", "....S", "#...L", "#####"}, {}, "PLAY", {".....", "....S", "#L...", "#####"}},
        {"down", {".", "S", "D", ".", ".", "#"}, {}, "PLAY", {".", "S", ".", ".", "D", "#"}},
        {"up to the flag", {".", "E", ".", ".", ".", "S", "U"}, {}, "CLEAR"},
        {"untouched", {"....", "S...", "#R.."}, {}, "PLAY", {"....", "S...", "#R.."}},
        {"crushing the ball", {".", ".", "#", ".", "S", "U"}, {}, "DEAD", {".", ".", "#", "U", "S", "."}},
    });
    // clang-format on
}

using SidewaysMovers = StageTest;

// The cases close one way out after another. With free space above, the ball is lifted to (1, 2).
// With a block there, it is pushed on to (2, 3). With that cell blocked as well, it is crushed,
// which the empty optional stands for.
TEST_F(SidewaysMovers, ThatStepIntoTheBallLiftItPushItOnOrCrushIt) {
    const struct {
        Rows rows;
        std::optional<Cell> ballAfter;
    } cases[] = {
        {{"....S", "....#", "#....", "R...#", "#####"}, Cell{1, 2}},
        {{"....S", "....#", "###..", "R...#", "#####"}, Cell{2, 3}},
        {{"....S", "....#", "###..", "R.#.#", "#####"}, std::nullopt},
    };
    for (const auto& test : cases) {
        game.playRows(test.rows, legend);
        throwBall({1, 3}, {5, 0});
        // Placing the block by hand makes it overlap the ball, which sits 5 to the right of the
        // middle of the same cell.
        manager().getObject(0, 3)->placeAt({1, 3});
        steps(2);
        EXPECT_EQ(manager().isPlaying(), test.ballAfter.has_value());
        if (test.ballAfter) {
            EXPECT_EQ(manager().getCoordinate(ball().position()), *test.ballAfter);
        }
    }
}

}  // namespace
}  // namespace vantor::test
