/*
 * Pins down how the ball moves: its bounce, steering, items, flights, the edges of the map and the
 * camera. A test builds a map from rows of characters with play(), places or throws the ball,
 * advances by physics steps or by frames, and compares positions and speeds. Many expected values
 * are exact, so a change to a tuning value or to the order of work within a step shows up here.
 * Steps and frames are different units: steps() counts the former, while game.frames() and the
 * scripts given to game.run() count frames or seconds.
 */
#include "Stages.h"
#include "engine/Camera.h"
#include "shell/RootData.h"
#include "shell/UserData.h"

namespace vantor::test {
namespace {

using Item = GAME_PLAY_BALL_ACTION_STATE;

// Cells are 48 units wide, and the ball touches a block when their centres are 35 units apart. A
// speed of 1 moves the ball 7.2 units in a step. The distances in these tests follow from these
// numbers.
class BallTest : public StageTest {
protected:
    using StageTest::StageTest;

    /// Whether the ball gets from the left bank to the flag, with any timing of a straight run.
    bool canCross(int gap, int climb) {
        std::vector<std::string> rows(8, std::string(26, '.'));
        rows[6].replace(1, 1, "S");
        rows[7].replace(0, 6, "######");
        // The right bank begins after the gap and lies as many rows higher as the climb says.
        rows[7 - climb].replace(6 + gap, 6, "######");
        // Flags fill the whole column above the right bank, so a ball that arrives there cannot
        // pass over or under them.
        for (int y = 0; y < 7 - climb; ++y) rows[y][9 + gap] = 'E';
        // A jump succeeds or fails by where in its bounce the ball leaves the bank, so the start
        // of the run is shifted frame by frame. One success is enough, while false needs all 44
        // attempts to fail.
        for (int delay = 0; delay < 44; ++delay) {
            play(rows);
            game.frames(30 + delay);
            game.keyDown(Key::Right);
            // A ball before a wall of two rows may bounce there without end, so a timeout is
            // accepted for such a climb and for no lower one.
            EXPECT_TRUE(game.runUntil([&] { return !manager().isPlaying(); }, 6s) || climb > 1);
            // A death would leave "DEAD" here.
            if (game.state().playState == "NONE") return true;
        }
        return false;
    }

    // Puts the ball straight into a flight, without an item or a launcher. The touch state is set
    // last and decides how input can end the flight.
    void startFlight(Vec2 velocity, GAME_PLAY_BALL_TOUCH_STATE touch) {
        manager().currentLaunchPower = velocity;
        manager().setBallState(BallState::HorizontalLaunchFlighting);
        manager().setBallTouchState(touch);
    }
};

// A step takes 0.06 off the speed before it moves the ball. From 1.09 the speeds of the 18 rising
// steps add up to 9.36, and 9.36 * 7.2 gives 67.4 units. After 35 steps the ball is still just
// above its start, and the 36th brings it below, where it bounces again.
TEST_F(BallTest, APlainBounceRises67UnitsAndLasts36Steps) {
    play({".", ".", "S", "#"});
    const auto bounces = [&] { return game.runUntil([&] { return ball().currentVeclocity.y == 1.09f; }); };
    ASSERT_TRUE(bounces());
    float highest = 0;
    for (int step = 0; step < 36; ++step) {
        steps(1);
        highest = std::max(highest, offsetFrom({0, 3}).y - 35);
        EXPECT_EQ(ball().currentVeclocity.y == 1.09f, step == 35) << step;
    }
    EXPECT_NEAR(highest, 67.4, 0.1);
}

// At top speed a bounce covers 36 * 3.6 = 130 units. Three cells are 144, which the ball manages
// because it can overhang both banks a little; four are 192. Two rows are 96 units high, above the
// 67 that a bounce reaches.
TEST_F(BallTest, CrossesThreeCellsOnTheLevelAndTwoWhileClimbingOneRow) {
    EXPECT_TRUE(canCross(3, 0));
    EXPECT_FALSE(canCross(4, 0));
    EXPECT_TRUE(canCross(2, 1));
    EXPECT_FALSE(canCross(3, 1));
    EXPECT_FALSE(canCross(1, 2));
}

TEST_F(BallTest, SteersToTopSpeedInNineStepsAndLeftWins) {
    play({".........", "....S....", "#########"});
    game.run("key down left\nkey down right");
    // The bounds on both sides of the ninth step fix the acceleration: one step fewer must not be
    // enough.
    steps(8);
    EXPECT_GT(ball().currentVeclocity.x, -0.5f);
    steps(1);
    EXPECT_EQ(ball().currentVeclocity.x, -0.5f);
    game.run("key up left\nkey up right");
    steps(1);
    // With no key held, a step takes a fifth off the sideways speed.
    EXPECT_FLOAT_EQ(ball().currentVeclocity.x, -0.4f);
}

TEST_F(BallTest, UnderTheParachuteItSinksEvenlyAndSteersAtHalfSpeedUntilItLands) {
    play({"..........", "S.........", "..........", "##########"});
    // Thrown down at 2, far faster than the parachute allows, so the first 10 steps also show that
    // the fall is slowed.
    throwBall({0, 1}, {}, {0, -2});
    manager().setBallState(BallState::DropItem);
    game.keyDown(Key::Right);
    steps(10);
    const Vec2 before = ball().position();
    steps(50);
    // 90 units in 50 steps are 1.8 a step, half of the 3.6 at top speed. The sinking of 36 units
    // is 0.72 a step, without any gain in speed.
    EXPECT_LT(distance(ball().position() - before, {90, -36}), 0.1);
    ASSERT_TRUE(game.runUntil([&] { return manager().getBallState() == BallState::None; }));
    EXPECT_EQ(ball().currentVeclocity.y, 1.09f);
}

// For a map of 30 by 16 cells, the limit is one cell above the centres of the top row and one and
// a half cells beyond the outer centres on the other sides: on the right 792 + 72 = 864. A ball
// exactly on the limit lives; half a unit further it dies.
TEST_F(BallTest, DiesJustBeyondEachEdgeOfTheMap) {
    std::vector<std::string> rows(16, std::string(30, '.'));
    rows[2][1] = 'S';
    for (const auto& [edge, outward] : std::initializer_list<std::pair<Vec2, Vec2>>{
             {{0, 384}, {0, 1}}, {{0, -456}, {0, -1}}, {{-672, 0}, {-1, 0}}, {{864, 0}, {1, 0}}}) {
        play(rows);
        ball().setPosition(edge);
        steps(1);
        EXPECT_TRUE(manager().isPlaying()) << edge.x << " " << edge.y;
        ball().setPosition(edge + outward / 2);
        steps(1);
        EXPECT_EQ(game.state().playState, "DEAD") << edge.x << " " << edge.y;
    }
}

TEST_F(BallTest, IsOutOfSightWhileWhollyBesideTheScreenThoughAliveThere) {
    int hidden = 0;
    // Counts the frames in which the ball is in play but not shown.
    game.afterFrame = [&] { hidden += manager().isPlaying() && !ball().isInSight(); };
    // Off a ledge at the edge of the map, around its outside and back onto the floor below.
    for (const bool isLeft : {true, false}) {
        std::vector<std::string> rows(14, std::string(26, '.'));
        rows[5][1] = 'S';
        rows[6].replace(0, 2, "##");
        rows[12][6] = 'E';
        rows[13] = std::string(26, '#');
        // The map is 26 cells wide and centred on the screen, so reversing its rows gives the
        // exact mirror image.
        if (!isLeft) std::ranges::for_each(rows, [](std::string& row) { std::ranges::reverse(row); });
        play(rows);
        const float side = isLeft ? -1 : 1;
        const float screenEdge = game.get<RootData>().m_realScreenSize.x / 2;
        // Drops what the first pass and play() have counted, or the check for 0 below would fail
        // on the second side.
        hidden = 0;

        game.keyDown(isLeft ? Key::Left : Key::Right);
        // Five units past the edge is less than the ball's radius of 11, so a part of it still
        // shows.
        ASSERT_TRUE(game.runUntil([&] { return ball().position().x * side > screenEdge + 5; }));
        EXPECT_TRUE(ball().isInSight()) << "Part of the ball is still on the screen";
        EXPECT_EQ(hidden, 0);
        game.run("key up left\nkey up right");
        // Turning back in time matters: the ball dies 72 units beyond the centre of the outer
        // column, at 672, not far past the screen's edge.
        game.keyDown(isLeft ? Key::Right : Key::Left);
        ASSERT_TRUE(game.reaches("CLEAR")) << isLeft;
        EXPECT_GT(hidden, 10) << isLeft;
    }
}

TEST_F(BallTest, TheCameraFollowsOnALargeMapAndStopsAtItsEdges) {
    std::vector<std::string> rows(20, std::string(30, '.'));
    rows[2][1] = 'S';
    rows[19] = std::string(30, '#');
    play(rows);
    const Node& camera = game.get<RootData>().m_camera->node();
    EXPECT_EQ(camera.position(), Vec2{});
    ball().setPosition({100, -500});
    game.wait(2s);
    // The camera can travel 48 units for each row or column beyond the 15 by 26 that fit the
    // screen. Here that is 5 * 48 = 240 down and 4 * 48 = 192 to the right, so x follows the ball
    // while y stops at the limit.
    EXPECT_LT(distance(camera.position(), {100, -240}), 0.1);
    ball().setPosition({700, -500});
    steps(1);
    EXPECT_EQ(camera.position().x, 192);
}

// The second tap must come soon and on the same side: 0.3 s apart works, 0.5 s does not, and
// neither does left followed by right. The state that remains tells whether the item was used up;
// the last case keeps its item despite a valid double tap.
TEST_F(BallTest, AnItemActsOnADoubleTapOnOneSide) {
    const struct {
        char item;
        const char* taps;
        Item left;
        BallState state;
        Vec2 velocity;
    } cases[] = {
        {'H', "key press left\nwait 0.3\nkey down left", Item::None, BallState::None, {0, 1.4f}},
        {'H', "key press left\nwait 0.5\nkey down left", Item::DoubleJump_1, BallState::None},
        {'H', "key press left\nkey down right", Item::DoubleJump_1, BallState::None},
        {'D', "key press left\nkey down left", Item::None, BallState::ActionLeft, {-1.4f, 0.28f}},
        {'T', "key press right\nkey down right", Item::None, BallState::None, {0.5f, 0}},
        {'P', "key press right\nkey down right", Item::PowerFul, BallState::None},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.item + std::string(test.taps));
        play({".......", ".......", std::string("...") + test.item + "...", "...S...", "#######"});
        steps(1);
        game.run(test.taps);
        game.frames();
        EXPECT_EQ(manager().getBallActionState(), test.left);
        EXPECT_EQ(manager().getBallState(), test.state);
        // A component of 0 in the table means that it is not compared.
        EXPECT_TRUE(test.velocity.x == 0 || ball().currentVeclocity.x == test.velocity.x);
        EXPECT_TRUE(test.velocity.y == 0 || std::abs(ball().currentVeclocity.y - test.velocity.y) < 1e-6f);
    }
}

TEST_F(BallTest, ATeleportLandsTwoCellsAwayOrBesideWhatIsThere) {
    // The string holds the three cells beside the ball's own, and the numbers are offsets from the
    // centre of that cell. Two cells are 96. A solid block there leaves the ball in contact before
    // it, at 96 - 35 = 61, or at 48 - 35 = 13 if the nearer cell is solid too. From 30 the target
    // of 126 lies in the third cell: if that is free, the ball lands on its centre, 144.
    const struct {
        std::string ahead;
        float from, to;
    } cases[] = {{"...", 0, 96},   {"#..", 0, 96},  {".*.", 0, 96}, {".#.", 0, 61},
                 {".#.", 30, 144}, {".##", 30, 61}, {"##.", 0, 13}};
    for (const auto& test : cases) {
        for (const float side : {1.f, -1.f}) {
            SCOPED_TRACE(test.ahead + (side > 0 ? " to the right" : " to the left"));
            std::string row = "....." + test.ahead + ".";
            if (side < 0) std::ranges::reverse(row);
            play({".........", "....S....", row});
            manager().setBallActionState(Item::Teleport);
            const Key key = side > 0 ? Key::Right : Key::Left;
            // The first tap comes before the ball is placed, so that the second one starts the
            // teleport from the exact offset.
            game.press(key);
            manager().setBallState(BallState::LaunchReady);
            throwBall({4, 2}, {side * test.from, 0});
            game.keyDown(key);
            game.frames();
            EXPECT_EQ(offsetFrom({4, 2}), (Vec2{side * test.to, 0}));
        }
    }
}

TEST_F(BallTest, AKeyEndsAFlightWhereverTheMouseRestsButNotInTheFirstMoments) {
    play({"..........................", "S........................."});
    // The pointer rests near the top of the screen, where a touch on a phone would not end a
    // flight; a key must end it all the same.
    game.movePointer({640, 10});
    startFlight({1, 0}, GAME_PLAY_BALL_TOUCH_STATE::Once);
    // This press comes right at the start of the flight and is ignored. The same key ends the
    // flight after the wait.
    game.run("key press left\nwait 0.3");
    EXPECT_EQ(manager().getBallState(), BallState::HorizontalLaunchFlighting);
    game.run("key down left\nframes 1");
    EXPECT_EQ(manager().getBallState(), BallState::None);
    EXPECT_FLOAT_EQ(ball().currentVeclocity.x, 0.52f);
}

TEST_F(BallTest, AFlightEndsWhereABlockStopsItWithoutABounce) {
    play({".....", "S....", "...#.", "....."});
    // A neighbour that lets the ball through but bounces it, as an upward pad does, closes that side.
    GamePlayObject& pad = *manager().pullGamePlayObject(2, 2, 5);
    pad.jumpPower = 1;
    throwBall({1, 2}, {});
    startFlight({1.3f, 0}, GAME_PLAY_BALL_TOUCH_STATE::Ignore);
    // Long enough for the 61 units to the block and a fall after it. The offset below 0 shows that
    // the ball dropped and was not thrown up by the pad.
    steps(12);
    EXPECT_EQ(manager().getBallState(), BallState::None);
    EXPECT_EQ(manager().getBallTouchState(), GAME_PLAY_BALL_TOUCH_STATE::None);
    EXPECT_LT(offsetFrom({3, 2}).y, 0);
}

TEST_F(BallTest, TheHintHoldsTheBallUntilTheDashButOnlyInNumberedPlay) {
    // The same map and stage index are used for both types, so the type of play alone makes the
    // difference.
    for (const auto type : {GAME_PLAY_TYPE::NORMAL_PLAY, GAME_PLAY_TYPE::PLAYER_MAP_PLAY}) {
        play({"....", "....", "S...", "D...", "####"});
        game.get<UserData>().setCurrentStageIndex(VantorNew::hintStageIndex);
        manager().setGamePlayType(type);
        ASSERT_TRUE(game.runUntil([&] { return manager().getBallActionState() == Item::DoubleJump_0; }));
        const Vec2 before = ball().position();
        game.wait(3s);
        const Node& overlay = *game.findNode("ItemUsefocus");
        // In numbered play the ball stands still for the full 3 s under the overlay; in the other
        // type it goes on moving.
        EXPECT_EQ(ball().position() == before, type == GAME_PLAY_TYPE::NORMAL_PLAY);
        EXPECT_EQ(overlay.isActiveSelf(), type == GAME_PLAY_TYPE::NORMAL_PLAY);
        game.run("key press right\nkey press right\nframes 3");
        EXPECT_GT(ball().position().x, before.x + 20);
        EXPECT_FALSE(overlay.isActiveSelf());
    }
}

struct PhoneBallTest : BallTest {
    // The device is chosen when the game is constructed, hence a fixture of its own.
    PhoneBallTest() : BallTest({.device = DeviceKind::Phone}) {}
};

TEST_F(PhoneBallTest, TheHalvesOfTheScreenSteerAndItsTopFifthEndsNoFlight) {
    play({"..........................", "....S.....................", "##########################"});
    // The exact middle of the 1280 pixels steers to neither side, and one pixel beside it gives
    // full speed. The wait of half a second covers the steps needed to reach it.
    for (const auto& [x, speed] : {std::pair(640, 0.f), {641, 0.5f}, {639, -0.5f}}) {
        game.run("pointer down " + std::to_string(x) + " 400\nwait 0.5");
        EXPECT_EQ(ball().currentVeclocity.x, speed);
    }
    game.run("pointer up 639 400\nframes 1");
    throwBall({0, 0}, {});
    startFlight({1, 0}, GAME_PLAY_BALL_TOUCH_STATE::Once);
    // The top fifth of 720 pixels ends at 144. The touch at 140 lies within it and the flight goes
    // on; the release at 150 lies below it and ends the flight.
    game.run("pointer down 500 140\nframes 1");
    EXPECT_EQ(manager().getBallState(), BallState::HorizontalLaunchFlighting);
    game.run("pointer up 500 150\nframes 1");
    EXPECT_EQ(manager().getBallState(), BallState::None);
}

}  // namespace
}  // namespace vantor::test
