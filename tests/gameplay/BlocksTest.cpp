/*
 * Checks what blocks, stars and the flag do to the ball and to the player's record. Most tests
 * build a small map, throw the ball so that it hits within one step, and compare its speed, its
 * state and whether the block is still there. The later ones let the ball fall through a column
 * one cell wide, so that it meets stars and flag in a known order.
 */
#include "Stages.h"
#include "gameplay/ObjectSprites.h"
#include "shell/UserData.h"

namespace vantor::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using BlocksTest = StageTest;

// A hit on top replaces the speed with the block's own bounce, however fast the ball came. From
// below, a fifth of the speed comes back: 0.86 - 0.06 = 0.8 becomes -0.16. From the side the speed
// is reversed in full: 0.5 becomes 0.4 in the step and then -0.4. The corner case must count as a
// side, or the ball would be pushed down and keep its direction.
TEST_F(BlocksTest, EachKindAnswersAHitOnEachSide) {
    struct Throw {
        Vec2 offset, velocity;
    };
    // Each hits in its first step, which first takes 0.06 off the rise and a fifth off the sideways speed.
    const Throw onTop{{0, 38}, {0, -1}}, fromBelow{{0, -38}, {0, 0.86f}}, fromLeft{{-37, 0}, {0.5f, 0.06f}},
        fromRight{{37, 0}, {-0.5f, 0.06f}}, onCorner{{-36, -28}, {0.5f, 0.06f}};
    const struct {
        char kind;
        Throw thrown;
        Vec2 velocity;
        bool lasts;
        std::vector<std::string> sounds;
        BallState state = BallState::None;
    } cases[] = {
        {'#', onTop, {0, 1.09f}, true, {"sn3"}},
        {'#', fromBelow, {0, -0.16f}, true, {}},
        {'#', fromLeft, {-0.4f, 0}, true, {}},
        {'#', fromRight, {0.4f, 0}, true, {}},
        {'#', onCorner, {0.4f, 0}, true, {}},
        {'b', onTop, {0, 1.09f}, false, {"sn4"}},
        {'b', fromBelow, {0, -0.16f}, true, {}},
        {'j', onTop, {0, 1.69f}, true, {"sn8"}},
        {'J', onTop, {0, 1.9f}, false, {"sn4"}},
        {'J', fromLeft, {-0.4f, 0}, true, {}},
        {'s', onTop, {0, 1.09f}, true, {"sn3"}},
        {'s', fromRight, {}, true, {}, BallState::Sticky},
        {'s', onCorner, {}, true, {}, BallState::Sticky},
        {'p', onTop, {0, 1.09f}, false, {"sn3", "sn4"}},
        {'p', fromBelow, {0, -0.16f}, false, {"sn4"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message()
                     << test.kind << " from " << test.thrown.offset.x << "," << test.thrown.offset.y);
        play({".....", "S....", std::string("...") + test.kind + ".", "....."});
        throwBall({3, 2}, test.thrown.offset, test.thrown.velocity);
        steps(1);
        EXPECT_LT(distance(ball().currentVeclocity, test.velocity), 1e-5);
        // The cell is looked up again because a broken block leaves it empty.
        EXPECT_EQ(manager().getObject(3, 2) != nullptr, test.lasts);
        EXPECT_EQ(manager().getBallState(), test.state);
        EXPECT_THAT(game.state().sounds, ElementsAreArray(test.sounds));
    }
}

// As a trigger, the plain breakable still acts like a solid block: from below, 0.94 turns into
// -0.188, a fifth of it. The other kind lets the ball through in both directions, so its speed
// changes by the 0.06 of the step alone, and it breaks only on the way down.
TEST_F(BlocksTest, ABreakableThatIsEnteredAsATriggerBreaksFromAboveAndOnlyThePlainOneBounces) {
    const struct {
        char kind;
        float side, speedAfter;
        bool lasts;
    } cases[] = {
        {'b', 1, 1.09f, false}, {'b', -1, -0.188f, true}, {'J', 1, -1.06f, false}, {'J', -1, 0.94f, true}};
    for (const auto& test : cases) {
        SCOPED_TRACE(::testing::Message() << test.kind << " from " << test.side);
        play({".....", "S....", std::string("...") + test.kind + ".", "....."});
        manager().getObject(3, 2)->node().at<Collider>().setTrigger(true);
        throwBall({3, 2}, {0, 38 * test.side}, {0, -test.side});
        steps(1);
        EXPECT_NEAR(ball().currentVeclocity.y, test.speedAfter, 1e-5);
        EXPECT_EQ(manager().getObject(3, 2) != nullptr, test.lasts);
    }
}

TEST_F(BlocksTest, ADashComesBackSlowlyFromAWall) {
    play({"....#", "S...#", "....#"});
    throwBall({4, 1}, {-40, 0});
    manager().setBallState(BallState::ActionRight);
    // Set after the state, so that the test fixes the speed of the dash itself.
    ball().currentVeclocity = {1.4f, 0};
    steps(1);
    EXPECT_EQ(offsetFrom({4, 1}).x, -35);
    // An ordinary hit would send the ball back at the speed it came with; after a dash it is a
    // fixed 0.3.
    EXPECT_EQ(ball().currentVeclocity.x, -0.3f);
    EXPECT_EQ(manager().getBallState(), BallState::None);
}

TEST_F(BlocksTest, AtASeamBothBlocksActAndTheHigherBounceWins) {
    // Both orders are tried, since the result must not depend on which block is handled first.
    for (const char* floor : {"bj", "jb"}) {
        play({"..", "S.", floor});
        // 24 units is half a cell, so the ball comes down exactly on the line between the two
        // blocks.
        throwBall({0, 2}, {24, 38}, {0, -1});
        steps(1);
        EXPECT_EQ(ball().currentVeclocity.y, 1.69f) << floor;
        EXPECT_EQ(manager().getObjectList(GAME_PLAY_OBJECT_TYPE::DisposalBlock).size(), 0) << floor;
    }
}

TEST_F(BlocksTest, TheBallSlidesDownStickyBlocksUntilATapOrTheirEnd) {
    const std::vector<std::string> rows = {"....", "S..s", "...s", "....", "....", "....", "...."};
    play(rows);
    throwBall({3, 1}, {-37, 0}, {0.5f, 0.06f});
    // The first step makes the ball stick and the other 100 let it slide about 0.6 units each. The
    // 60 units take it past the seam at 24 and onto the lower block without a break.
    steps(1 + 100);
    EXPECT_LT(distance(offsetFrom({3, 1}), {-35, -60}), 0.5);
    game.run("key down right\nframes 1");
    // The ball leaves away from the block, to the left, although the key pressed is the right one.
    EXPECT_EQ(ball().currentVeclocity, (Vec2{-0.7f, 1.13f}));
    EXPECT_EQ(manager().getBallState(), BallState::None);

    play(rows);
    throwBall({3, 2}, {37, 0}, {-0.5f, 0.06f});
    // The ball lets go once its centre passes the lower edge of the last block, 24 units down. At
    // 0.6 a step that takes about 40 steps, which lies between the two checks.
    steps(1 + 38);
    EXPECT_EQ(manager().getBallState(), BallState::Sticky);
    steps(4);
    EXPECT_EQ(manager().getBallState(), BallState::None);
}

TEST_F(BlocksTest, StarsCountInTheOrderTakenAndTheRecordNeverFalls) {
    // The cases share one game and must run in this order, since each finds the record that the
    // previous ones stored. The third collects one star and leaves the record at 2; the fourth
    // collects four, but 3 is stored. In a map one cell wide the keys equal the rows of the stars.
    const struct {
        std::vector<std::string> rows;
        std::vector<int> keys;
        int before, stored;
    } clears[] = {
        {{".", "S", "E"}, {}, 0, 0},
        {{".", "S", "*", "*", "E"}, {2, 3}, 0, 2},
        {{".", "S", "*", "E"}, {2}, 2, 2},
        {{".", "S", "*", "*", "*", "*", "E"}, {2, 3, 4, 5}, 2, 3},
    };
    for (const auto& clear : clears) {
        play(clear.rows);
        const UserData& user = game.get<UserData>();
        ASSERT_TRUE(game.runUntil([&] { return !manager().isPlaying(); }));
        EXPECT_EQ(manager().gainStarPoint, clear.keys);
        EXPECT_EQ(manager().prevStartCount, clear.before);
        EXPECT_EQ(user.getStageState(1), clear.stored);
        EXPECT_EQ(user.getLastClearStageIndex(), 1);
    }
}

TEST_F(BlocksTest, OnceAnAttemptHasEndedNothingKillsAndTheFlagDoesNothing) {
    play({".", "S", "E"});
    manager().setGamePlayState(GAME_PLAY_STATE::NONE);
    // Time enough to fall through the flag, which would otherwise clear the stage and store a
    // record.
    game.wait(1s);
    manager().killBall();
    EXPECT_EQ(manager().getGamePlayState(), GAME_PLAY_STATE::NONE);
    // -1 marks a stage without a record; a clear without stars stores 0.
    EXPECT_EQ(game.get<UserData>().getStageState(1), -1);
}

TEST_F(BlocksTest, AnUnknownSubKindFallsBackToItsKindsPictureAndAnUnknownKindLeavesItsCellEmpty) {
    game.playText("3:1,3:77,4:-2,99,-5");
    std::vector<std::string> sprites;
    for (const ObjectState& object : game.objects()) sprites.push_back(object.sprite);
    // Five entries give three objects: 77 and -2 are unknown sub-kinds and lose their suffix,
    // while 99 and -5 are unknown kinds and create nothing.
    EXPECT_THAT(sprites, ElementsAre("gameplay_object_3_1", "gameplay_object_3", "gameplay_object_4"));
    // The middle number is the one dropped, and the last one is kept.
    EXPECT_EQ(availableObjectSprite(game.engine(), "gameplay_object_17_40_0"), "gameplay_object_17_0");
}

}  // namespace
}  // namespace vantor::test
