/*
 * Checks the coloured lines that emitters send through the stage: what they do to the ball, where
 * they end and how corners bend them. The table judges them by the fate of the ball. The later
 * tests read the size of the line sprite itself, which shows the reach of a line in pixels, and
 * move or remove objects in its way to see it follow.
 */
#include "../Stages.h"
#include "TinyStages.h"
#include "engine/ui/Sprite.h"

namespace vantor::test {
namespace {

// Blue emitters are lower case and red ones upper case; a corner is the digit that looks like it.
const Legend legend = {{'u', {27}}, {'r', {28}}, {'d', {29}}, {'l', {30}}, {'U', {31}}, {'R', {32}},
                       {'D', {33}}, {'L', {34}}, {'1', {35}}, {'7', {36}}, {'9', {37}}, {'3', {38}},
                       {'b', {4}},  {'j', {6}},  {'<', {8}},  {'m', {11}}, {'f', {51}}, {'>', {40}}};

// Finds the line by the present cell of its emitter or corner, which must hold an object, since
// the pointer is used unchecked. A line that is off has size zero.
const Sprite& lineAt(Game& game, int x, int y) {
    return game.get<MgrGamePlay>().getObject(x, y)->node().at<Sprite>("sprite_line");
}

// In the row with four corners the red line starts at R, turns at 3, 9, 7 and 1, and only then
// runs to the right through the cell where the ball bounces. A death there proves that each turn
// worked.
TEST(Lines, BlueCarriesAndStopsTheBallAndRedKillsIt) {
    // clang-format off
    expectOutcomes(legend, {
        {"a blue bridge", {".........", "S......E#", "r......##"}, Key::Right, "CLEAR"},
        {"a blue bridge to the left", {".........", "#E......S", "##......l"}, Key::Left, "CLEAR"},
        {"a blue wall from above", {"..d..", ".....", ".....", "S...E", "#####"}, Key::Right},
        {"a blue wall from below", {".....", ".....", "E...S", "##u##"}, Key::Left},
        {"a blue ceiling", {".E.", "r.#", "...", ".S.", ".j."}},
        {"a red floor", {"..S..", "R...#", "#####"}, {}, "DEAD"},
        {"a red ceiling", {"...", "#.L", "...", ".S.", ".j."}, {}, "DEAD"},
        {"a red wall", {".....", ".....", "S...E", "##U##"}, Key::Right, "DEAD"},
        {"a block shields", {"D", "#", ".", "S", "#"}},
        {"a star does not", {"D..", "*..", "S.E", "###"}, {}, "DEAD"},
        {"a shield that breaks", {"....", "S...", "b..L", "#..."}, {}, "DEAD"},
        {"red round all four corners", {"7...9.", "......", "..S...", "1.....", "..#...", "R...3."}, {}, "DEAD"},
        {"a corner's closed side", {"R.7", "...", "..S", "..#"}},
        {"blue round a corner", {"d......", ".S....E", "1.....#"}, Key::Right, "CLEAR"},
    });
    // clang-format on
}

using LineContact = StageTest;

TEST_F(LineContact, AnUprightOnePushesBackAndEndsADash) {
    // The push has a fixed speed instead of mirroring the 0.5 that the ball came with: 0.6
    // normally, 0.3 out of a dash. The ball is also set to exactly 15 from the middle of the line.
    for (const auto& [state, speed] : {std::pair(BallState::None, -0.6f), {BallState::ActionRight, -0.3f}}) {
        game.playRows({"..d", "...", "S..", "###"}, legend);
        manager().setBallState(state);
        throwBall({2, 1}, {-19, 0}, {0.5f, 0});
        ASSERT_TRUE(game.runUntil([&] { return game.ball().vx < 0; }));
        EXPECT_EQ(game.ball().vx, speed);
        EXPECT_EQ(offsetFrom({2, 1}).x, -15);
        EXPECT_EQ(manager().getBallState(), BallState::None);
    }
}

// Lengths count cells of 48. In the first stage the emitter in column 2 of 5 reaches column 5,
// just past the map: 3 * 48 = 144. A star lets the line through to the block two columns on, 96; a
// launcher there ends it half a cell sooner, 72. Upward against a block it stops 10 short, 86.
TEST(Lines, EndWhereTheirTargetSays) {
    struct Case {
        Rows rows;
        Cell emitter;
        Vec2 size;
    };
    const Case cases[] = {
        {{"S....", "#.r.."}, {2, 1}, {144, 8}},   {{"S..l.", "#...."}, {3, 0}, {192, 8}},
        {{"S....", "#.u.."}, {2, 1}, {8, 96}},    {{"S.d..", "#...."}, {2, 0}, {8, 96}},
        {{"S....", "#r*#."}, {1, 1}, {96, 8}},    {{"S....", "#r.<."}, {1, 1}, {72, 8}},
        {{"S.#", "#..", "..u"}, {2, 2}, {8, 86}},
    };
    Game game;
    for (const auto& [rows, emitter, size] : cases) {
        game.playRows(rows, legend);
        game.frames(2);
        EXPECT_EQ(lineAt(game, emitter.x, emitter.y).size, size) << testing::PrintToString(rows);
    }

    game.playRows({".....", "S....", "#rf.#"}, legend);
    // At first the line passes the flicker block to the wall three columns on, 144. Once that
    // block is solid, one column is left.
    game.wait(2.5s);
    EXPECT_EQ(lineAt(game, 1, 2).size.x, 144);
    game.wait(0.5s);
    EXPECT_EQ(lineAt(game, 1, 2).size.x, 48) << "the flicker block has turned solid";

    game.playRows({"S......", "#r.m..#"}, legend);
    game.wait(0.2s);
    // Two columns make 96, and the platform has moved on by 20 in these 0.2 s.
    EXPECT_NEAR(lineAt(game, 1, 1).size.x, 96 + 20, 4) << "it follows the platform";
}

TEST(Lines, CornersPassTheColourOnAndGoDarkWhenCutOff) {
    Game game;
    game.playRows({"......", "S7..9.", ">.....", "#U..1#"}, legend);
    game.frames(2);
    EXPECT_EQ(lineAt(game, 1, 1).size, (Vec2{144, 8}));
    EXPECT_EQ(lineAt(game, 4, 1).size, (Vec2{8, 96}));
    EXPECT_EQ(lineAt(game, 4, 3).size, (Vec2{48, 8}));
    EXPECT_EQ(lineAt(game, 4, 3).spriteName(), "gameplay_object_line_1");
    // In this legend '>' is a block that steps to the right when landed on. The bounce sends it
    // between the emitter and the first corner, and with that line cut all three corners must go
    // dark.
    game.wait(0.6s);
    for (const Cell corner : {Cell{1, 1}, {4, 1}, {4, 3}})
        EXPECT_EQ(lineAt(game, corner.x, corner.y).size, Vec2{});
}

// From the upper left the line runs through 9, 3 and 1 and back up to 7, which would send it round
// again. Getting past the frames at all is half of the test; the last side must still be drawn, up
// to the shared cell.
TEST(Lines, ALoopOfCornersEnds) {
    Game game;
    game.playRows({"S.7.9", "#....", "..1.3", "r..7."}, legend);
    // The emitter shares the cell of a corner, which the returning line finds first.
    game.get<MgrGamePlay>().getObject(0, 3)->placeAt({2, 0});
    game.frames(5);
    EXPECT_EQ(lineAt(game, 2, 2).size, (Vec2{8, 86}));
}

}  // namespace
}  // namespace vantor::test
