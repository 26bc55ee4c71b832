/*
 * Checks how moving platforms travel, turn and crush the ball, and how they carry it. The table
 * takes a picture after a time chosen so that the platforms stand in known cells. The other tests
 * watch positions while the stage runs, since a picture shows whole cells only.
 */
#include "../Stages.h"
#include "TinyStages.h"

namespace vantor::test {
namespace {

const Legend legend = {{'-', {11}}, {'|', {12}}, {'o', {17}}};

// The times follow from 0.48 s for each cell. In the second row the platform needs 1.44 s from
// column 1 to column 4, then 0.96 s for two cells back, which puts it in column 2 at 2.4 s.
TEST(MovingPlatforms, TurnAtObstaclesAndCrushAgainstThem) {
    expectOutcomesUnderSky(
        legend,
        {
            {"starts to the right", {"S.....", "#-...#"}, {}, "PLAY", {"S.....", "#..-.#"}, 0.96s},
            {"turns before a wall", {"S.....", "#-...#"}, {}, "PLAY", {"S.....", "#.-..#"}, 2.4s},
            {"a chain turns as one", {"S......", "#---..#"}, {}, "PLAY", {"S......", "#.---.#"}, 1.44s},
            {"chains pass through each other",
             {"S......", "#-...-#"},
             {},
             "PLAY",
             {"S......", "#.-.-.#"},
             1.44s},
            {"passes an open wall", {"S....", "#-o.#"}, {}, "PLAY", {"S....", "#.o-#"}, 0.96s},
            {"comes back from beyond the left edge", {"..S", ".-#"}, {}, "PLAY", {"..S", "-.#"}, 1.44s},
            {"starts downward", {"S|", "#|", "..", ".#"}, {}, "PLAY", {"S.", "#|", ".|", ".#"}, 0.48s},
            {"crushes sideways", {"###", "-.#", "-S#", "###"}, {}, "DEAD"},
            {"crushes on its way back", {"####", "#.-#", "#S-#", "####"}, {}, "DEAD"},
            {"crushes against the floor", {"|", ".", ".", "S", "#"}, {}, "DEAD"},
            {"crushes against the ceiling", {"#", ".", "S", "|", "#"}, {}, "DEAD"},
        });
}

struct Platforms : StageTest {};

TEST_F(Platforms, ALiftCarriesTheBouncingBallUp) {
    game.playRows({"E", ".", ".", ".", ".", ".", "S", "|", ".", "#"}, legend);
    EXPECT_TRUE(game.reaches("CLEAR"));
}

TEST_F(Platforms, ABallOnALiftsEdgeSlipsOffUnderTheLipOfAWall) {
    game.playRows({"....", "#..S", "#..#", "....", ".|..", "##.."}, legend);
    // Looked up by its starting cell before it moves, and then followed by reference.
    const GamePlayObject& lift = *manager().getObject(1, 4);
    ASSERT_TRUE(game.runUntil([&] { return lift.position().y > manager().getPosition(1, 3).y - 20; }));
    // The ball is placed 26 left of the middle of the lift, just beyond its half width of 24, and
    // right under the wall in column 0. It must slip down to the floor in cell (0, 5) instead of
    // being crushed.
    ball().setPosition(lift.position() + Vec2{-26, 35});
    ball().currentVeclocity = {};
    game.wait(1.5s);
    EXPECT_TRUE(manager().isPlaying());
    EXPECT_EQ(manager().lastBouncedPoint, (Cell{0, 5}));
}

// Objects 1 and 5 are the walls, 2 to 4 the links. The outer links stay two cells, 96, apart, and
// an end link may come at most 2 closer to a wall than the 48 of neighbouring cells.
TEST_F(Platforms, AChainKeepsItsSpacingAndItsRange) {
    game.playRows({".......", "S......", "#---..#"}, legend);
    for (int frame = 0; frame < 1200; ++frame) {
        game.frames();
        const auto objects = game.objects();
        ASSERT_NEAR(objects[4].position.x - objects[2].position.x, 96, 0.1);
        ASSERT_GT(objects[2].position.x - objects[1].position.x, 46);
        ASSERT_GT(objects[5].position.x - objects[4].position.x, 46);
    }
}

}  // namespace
}  // namespace vantor::test
