/*
 * Covers the launchers that shoot the ball sideways at once and those that hold it under a turning
 * arrow until a tap. The table checks where a shot ends. The fixture tests then follow the ball
 * state from LaunchReady into HorizontalLaunchFlighting or PickLaunchFlighting, reading the arrow
 * from the sprite name of the launcher, and check who holds the ball when two launchers are hit
 * together.
 */
#include "../Stages.h"
#include "TinyStages.h"

namespace vantor::test {
namespace {

const Legend legend = {{'<', {8}}, {'>', {9}},  {'4', {15}}, {'8', {16}},  {'^', {10}},
                       {'b', {4}}, {'w', {20}}, {'o', {17}}, {'p', {201}}, {'P', {104}}};

// Several rows differ in one detail only: a mine next to the launcher kills even with the power,
// while one further along just sends the ball back to drop onto the flag.
TEST(HorizontalLaunchers, FireOrHandOverOrDrop) {
    expectOutcomesUnderSky(
        legend,
        {
            {"right, without falling", {"S.........", ">........E"}, {}, "CLEAR"},
            {"left", {".........S", "E........<"}, {}, "CLEAR"},
            {"through an open wall", {"S....", ">o..E"}, {}, "CLEAR"},
            {"along a chain", {"S.......", ">>>....E"}, {}, "CLEAR"},
            {"a blocked one drops the ball below itself", {"S.", ">#", "..", "E."}, {}, "CLEAR"},
            {"a wall ends the flight", {"S....", ">...#", ".....", "...E."}, {}, "CLEAR"},
            {"a distant mine only turns the ball back", {"S....", ">...^", ".....", "...E."}, {}, "CLEAR"},
            {"an adjacent mine kills despite the power", {"S.", "P.", ">^", "##"}, {}, "DEAD"},
            {"so does an adjacent enemy", {"S..", "P..", ">w#", "###"}, {}, "DEAD"},
            {"out of the map", {"S", "<"}, {}, "DEAD"},
            {"its flank is a plain wall", {"..#E", "S...", "..>#", "####"}, Key::Right, "PLAY"},
        });
}

struct Launchers : StageTest {
    void start(const Rows& rows) { game.playRows(rows, legend); }

    /// Waits for the arrow to show that direction, and taps.
    void fireAt(const std::string& arrow, Key tap = Key::Left) {
        // A failed assertion here leaves only this helper: the tap is skipped, but the calling
        // test goes on.
        ASSERT_TRUE(game.runUntil([&] { return shows(arrow); }));
        game.press(tap);
    }
    // Compares whole sprite names, so a launcher without an arrow, which shows the bare
    // "gameplay_object_15", does not count.
    bool shows(const std::string& arrow) {
        return std::ranges::count(game.objects(), "gameplay_object_" + arrow, &ObjectState::sprite) > 0;
    }
};

TEST_F(Launchers, ATapCutsAHorizontalFlight) {
    start({"S.........", ">........E", "..........", "##########"});
    game.wait(0.7s);
    ASSERT_EQ(manager().getBallState(), BallState::HorizontalLaunchFlighting);
    EXPECT_FLOAT_EQ(game.ball().vx, 1.3f);
    // Without this tap the flight would end at the flag, as in the first row of the table above.
    game.press(Key::Right);
    EXPECT_FALSE(game.reaches("CLEAR", 2s));
}

TEST_F(Launchers, TwoThatFaceEachOtherPassTheBallOnceAStep) {
    start({"S.", "><"});
    // On the seam both hear of the landing in the same step.
    throwBall({0, 1}, {24, 40});
    ASSERT_TRUE(game.runUntil([&] { return manager().getBallState() == BallState::LaunchReady; }));
    // At step 0 the ball is exactly on the launcher in column 1, at step 1 on the one in column 0,
    // and so on in turn.
    for (int step = 0; step < 10; ++step) {
        EXPECT_EQ(offsetFrom({1 - step % 2, 1}), Vec2{}) << step;
        steps(1);
    }
}

// The directions go clockwise from straight up. With four arrows the index is doubled, so 15_1 is
// entry 1 * 8 / 4 = 2, to the right. Diagonals are not scaled down: 16_1 flies at (1.2, 1.2). Odd
// and even arrows use different keys, which shows that either one fires.
TEST_F(Launchers, EachArrowFiresItsOwnWay) {
    const Vec2 ways[] = {{0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};
    for (const int count : {4, 8}) {
        for (int index = 0; index < count; ++index) {
            const std::string arrow = (count == 4 ? "15_" : "16_") + std::to_string(index);
            SCOPED_TRACE(arrow);
            start({"...", "...", "...", ".S.", count == 4 ? ".4." : ".8.", "...", "..."});
            fireAt(arrow, index % 2 ? Key::Right : Key::PrimaryButton);
            game.press(Key::Left);  // Does not end this kind of flight.
            steps(1);
            EXPECT_EQ(manager().getBallState(), BallState::PickLaunchFlighting);
            EXPECT_EQ(ball().currentVeclocity, ways[index * 8 / count] * 1.2f);
            EXPECT_FALSE(shows(arrow));
        }
    }
}

// The same block b gives way to shots down (16_4) and down to the left (16_5) but withstands one
// from the side (16_6). The neighbour p breaks when hit from the side, and the solid block at the
// lower right stays.
TEST_F(Launchers, AShotIntoABlockKeepsTheBallAndBreaksOnlyWhatItMay) {
    const Rows rows = {".S.", "b8p", "bb#"};
    const std::pair<std::string, Rows> shots[] = {
        {"16_6", rows},
        {"16_3", rows},
        {"16_2", {".S.", "b8.", "bb#"}},
        {"16_4", {".S.", "b8p", "b.#"}},
        {"16_5", {".S.", "b8p", ".b#"}},
    };
    for (const auto& [arrow, after] : shots) {
        SCOPED_TRACE(arrow);
        start(rows);
        throwBall({1, 1}, {});
        fireAt(arrow);
        EXPECT_EQ(drawnStage(game, rows, legend), after);
        EXPECT_EQ(manager().getBallState(), BallState::LaunchReady);
        // Whichever arrow was fired, the launcher must be aiming again and show the upward arrow
        // within this time.
        EXPECT_TRUE(game.runUntil([&] { return shows("16_0"); }, 0.35s));
    }
}

TEST_F(Launchers, OneAimingLauncherHoldsTheBallAndHandsItOn) {
    start({"S.....", "44>..E"});
    // Half a cell to the right of column 0 is the seam between the two launchers, so both are
    // touched. The second must stay without an arrow until the first shoots the ball to the right
    // into it.
    throwBall({0, 1}, {24, 40});
    game.wait(0.3s);
    EXPECT_EQ(game.objects()[2].sprite, "gameplay_object_15");
    fireAt("15_1");
    steps(1);
    EXPECT_EQ(offsetFrom({1, 1}), Vec2{});
    // Held down, since letting go would end the flight that follows.
    ASSERT_TRUE(game.runUntil([&] { return shows("15_1"); }));
    game.keyDown(Key::Right);
    game.wait(0.1s);
    EXPECT_EQ(manager().getBallState(), BallState::HorizontalLaunchFlighting);
    EXPECT_TRUE(game.reaches("CLEAR"));
}

}  // namespace
}  // namespace vantor::test
