/*
 * Plays small drawn stages to pin down when mines, electric blocks and enemies kill the ball and
 * when they leave it alone. Two tables run whole stages and compare the play state, and in places
 * the final picture, with what is expected. The fixture tests after them put the ball at a chosen
 * offset from one hazard with a chosen velocity, then advance a few steps, to get contacts that a
 * plain bounce would not give.
 */
#include "../Stages.h"
#include "TinyStages.h"
#include "gameplay/GamePlayShieldBlock.h"

namespace vantor::test {
namespace {

const Legend legend = {{'^', {10}}, {'z', {13}}, {'Z', {14}}, {'w', {20}}, {'h', {21}},
                       {'v', {22}}, {'-', {11}}, {'b', {4}},  {'P', {104}}};

// A row that expects PLAY runs for its full time, since only a change of state ends it early. The
// two rows about the power use the same stage: after 1 s the ball still lives and the item is
// gone, while within the default 3 s a later landing kills it.
TEST(MinesAndElectricBlocks, KillOnlyWhereTheyShould) {
    expectOutcomesUnderSky(
        legend, {
                    {"landing on a mine", {"S", "^"}, {}, "DEAD"},
                    {"bouncing between mines", {".S.", "^#^"}, {}, "PLAY"},
                    {"a mine's underside", {"^", ".", "S", "#"}, {}, "PLAY"},
                    {"the power saves once", {"S", "P", "^"}, {}, "PLAY", {"S", ".", "^"}, 1s},
                    {"and only once", {"S", "P", "^"}, {}, "DEAD"},
                    {"the current starts on", {"S", "z", "E"}, {}, "DEAD"},
                    {"the power is no help against it", {"S", "P", "z", "E"}, {}, "DEAD"},
                    {"falling past it", {".S.", "z.z", ".E."}, {}, "CLEAR"},
                    {"one landing turns it off", {"S..z.", "...z.", ".Z.z.", "####E"}, Key::Right, "CLEAR"},
                });
}

// The end pictures depend on the times beside them, so a change of speed breaks them. In the
// platform row the flyer goes from column 1 to 3 in 0.7 s while the platform comes back from 3 to
// 2: they have passed through each other.
TEST(Enemies, PatrolAndKill) {
    expectOutcomesUnderSky(
        legend,
        {
            {"a walker turns at a ledge", {"Sw...", "####."}, {}, "PLAY", {"S.w..", "####."}, 0.96s},
            {"at a wall", {"Sw..#", "#####"}, {}, "PLAY", {"S.w.#", "#####"}, 0.96s},
            {"and before a mine", {"Sw...", "####^"}, {}, "PLAY", {"S.w..", "####^"}, 0.96s},
            {"a stomp breaks it", {".S.", "#w#", "###"}, {}, "PLAY", {".S.", "#.#", "###"}},
            {"its flank kills", {".....", "w...S", "#####"}, {}, "DEAD"},
            {"unless the ball has the power",
             {"....P", "w...S", "#####"},
             {},
             "PLAY",
             {".....", "....S", "#####"}},
            {"a flyer turns at a block", {"S.....", "#h...#"}, {}, "PLAY", {"S.....", "#.h..#"}, 1.7s},
            {"but not at those along its way",
             {"S####.", "#h....", ".####."},
             {},
             "PLAY",
             {"S####.", "#...h.", ".####."},
             0.96s},
            {"nor at a platform", {"S......", "#h.-#.."}, {}, "PLAY", {"S......", "#.-h#.."}, 0.7s},
            {"one starts upward, and turns at a mine's spikes",
             {"S#", "#.", ".v", "..", ".^"},
             {},
             "PLAY",
             {"S#", "#.", ".v", "..", ".^"},
             1.5s},
            {"a flyer cannot be stomped", {".S.", "#h#", "###"}, {}, "DEAD"},
            {"the power removes it", {".S.", ".P.", "#h#", "###"}, {}, "PLAY", {".S.", "...", "#.#", "###"}},
        });
}

struct Hazards : StageTest {
    /// Starts a stage with the hazard in cell (1, 2), far from the ball.
    void startWith(char hazard, bool shielded = false) {
        // The ball bounces on the block in column 4, and the cells around the hazard stay empty so
        // that it can be thrown in from all four sides.
        game.playRows({".....", "....S", std::string(".") + hazard + "..#", ".....", ".....", "#####"},
                      legend);
        // A shield has two halves, the manager's entry under the cell's key and the state of the
        // block itself, and both are set here by hand. The tests look at the entry to see whether
        // the shield is spent.
        if (shielded) {
            manager().objectActiveItem[manager().cellKey(place)] = 1;
            dynamic_cast<GamePlayShieldBlock&>(*manager().getObject(place)).setActiveSheild(true, 0s);
        }
        game.frames(2);
    }

    static constexpr Cell place{1, 2};
};

// Offsets count from the hazard's cell with y pointing up. At 8 below the middle the ball meets
// the base and comes back with a negative vx; at 15 above it the same sideways throw meets the
// spikes.
TEST_F(Hazards, AMinesBaseIsAWallAndItsSpikesAreNot) {
    startWith('^');
    throwBall(place, {-38, -8}, {0.5f, 0});
    steps(3);
    EXPECT_LT(game.ball().vx, 0);
    EXPECT_TRUE(manager().isPlaying());

    throwBall(place, {-34, 15}, {0.5f, 0});
    EXPECT_TRUE(game.reaches("DEAD", 0.1s));
}

TEST_F(Hazards, AShieldTakesOneHitFromAnySide) {
    for (const char hazard : {'^', 'z'}) {
        for (const Vec2 side : {Vec2{0, 1}, Vec2{-1, 0}, Vec2{1, 0}, Vec2{0, -1}}) {
            SCOPED_TRACE(testing::Message() << hazard << " from " << side.x << ", " << side.y);
            startWith(hazard, true);
            // The result is dropped, so the call matters only for its effect on the next reading,
            // whose sounds are counted below.
            game.state();
            throwBall(place, side * 38, -side * 0.8f);
            steps(4);
            // A positive product means that the ball moves back to where it came from: thrown from
            // the left, side is (-1, 0), so vx must have turned negative.
            EXPECT_GT(dot(ball().currentVeclocity, side), 0);
            EXPECT_EQ(std::ranges::count(game.state().sounds, "sn4"), 1);
            EXPECT_TRUE(manager().objectActiveItem.empty());

            // Outlasts the half second of grace after the break, so the next hit from above meets
            // a hazard with neither shield nor grace.
            game.wait(0.55s);
            ASSERT_TRUE(manager().isPlaying());
            throwBall(place, {0, 38}, {0, -1});
            EXPECT_TRUE(game.reaches("DEAD", 0.1s));
        }
    }
}

// The entry was made under the key of cell (1, 2), but the block is hit in (2, 3). Clearing by the
// block's present cell would miss it.
TEST_F(Hazards, AShieldIsSpentForGoodThoughItsBlockWasMoved) {
    startWith('^', true);
    manager().getObject(place)->placeAt({2, 3});
    throwBall({2, 3}, {0, 36}, {0, -1});
    steps(2);
    EXPECT_TRUE(manager().objectActiveItem.empty());
}

TEST_F(Hazards, AMineIsHarmlessForHalfASecondAfterItsShieldBroke) {
    startWith('^', true);
    throwBall(place, {0, 36}, {0, -1});
    // The checks close in on half a second from both sides: the ball must live through 0.2 + 0.25
    // = 0.45 s and be dead by 0.6 s.
    game.wait(0.2s);
    throwBall(place, {0, 36}, {0, -1});
    EXPECT_FALSE(game.reaches("DEAD", 0.25s));
    EXPECT_TRUE(game.reaches("DEAD", 0.15s));
}

// Objects are listed in reading order from the start cell at index 0, so index 2 is the switch
// beside the one that the ball lands on, and index 3 the electric block. Each wait has to hold an
// odd number of landings for the suffix to alternate.
TEST_F(Hazards, EachLandingOnASwitchFlipsAllElectricBlocksAndSwitches) {
    game.playRows({"...", "S..", "ZZz"}, legend);
    for (const std::string state : {"_1", "_0", "_1"}) {
        const auto objects = game.objects();
        EXPECT_EQ(objects[2].sprite, "gameplay_object_14" + state);
        EXPECT_EQ(objects[3].sprite, "gameplay_object_13" + state);
        game.wait(0.72s);
    }
}

}  // namespace
}  // namespace vantor::test
