/*
 * Plays tiny stages built around one device each: switch stars with their plates, portals, flicker
 * blocks, arrow pads and save blocks. A legend maps the characters of a stage to a kind and, where
 * needed, a second number. The tests then let the game run, or place the ball by hand to force a
 * contact, and compare stars, sprites, speeds, coins or the outcome. Most reuse one game for
 * several stages, so a device must also start afresh after the stage before.
 */
#include "../Stages.h"
#include "TinyStages.h"
#include "shell/UserData.h"

namespace vantor::test {
namespace {

// Gives the first object listed in the cell, or an empty text if there is none, which a test can
// use to show that an object is gone.
std::string spriteAt(Game& game, Cell cell) {
    for (const ObjectState& object : game.objects()) {
        if (Cell{object.x, object.y} == cell) return object.sprite;
    }
    return {};
}

TEST(SwitchStars, CanBeTakenOnlyWhileAPlateIsPressed) {
    const Legend legend = {{'s', {23}}, {'_', {24}}, {'>', {40}}, {'m', {48}}};
    struct Case {
        const char* what;
        Rows rows;
        int stars;
    };
    // Each case runs for 3 seconds, and the star is taken only if a plate is pressed at the moment
    // when the ball meets it. Blocks beside a plate do not press it, and neither does a ball that
    // has already moved on.
    const Case cases[] = {
        {"a plate among blocks", {"s.#.", "S#_#", "####"}, 0},
        {"a plate that the ball has left", {"S", "_", ".", ".", ".", "s", "#"}, 0},
        {"the ball on plate and star at once", {".", "S", "s", "_", "#"}, 1},
        {"a block stepped onto the plate", {"..", "S.", ">_", "s.", "#."}, 1},
        {"a block pulled onto the plate", {"s...", "S...", "m_.#"}, 1},
        {"the ball leaving a second plate",
         {"....", "S...", ">_..", "_...", "....", "....", "s...", "#..."},
         1},
    };
    Game game;
    for (const auto& [what, rows, stars] : cases) {
        game.playRows(rows, legend);
        game.wait(3s);
        EXPECT_EQ(game.state().stars, stars) << what;
    }

    game.playRows({"....", "S.s_", ">_..", "####"}, legend);
    EXPECT_EQ(spriteAt(game, {2, 1}), "gameplay_object_23_0");
    game.wait(1s);
    EXPECT_EQ(spriteAt(game, {2, 1}), "gameplay_object_23_1");
    // The block steps onto the plate at (1, 2), yet this is the other plate, at (3, 1): one
    // pressed plate changes the look of both.
    EXPECT_EQ(spriteAt(game, {3, 1}), "gameplay_object_24_1");
}

using SwitchStarPlates = StageTest;

TEST_F(SwitchStarPlates, HearTheirWeightLeaveWhicheverWayItGoes) {
    using enum GAME_PLAY_OBJECT_TYPE;
    const Legend legend = {{'s', {23}},  {'_', {24}}, {'r', {48}},    {'l', {50}},   {'b', {4}},
                           {'p', {201}}, {'f', {51}}, {'w', {17, 0}}, {'t', {18, 1}}};
    const Cell plate = {1, 2};
    // Set anew for each way, once the block rests on the plate. The lambdas capture it by
    // reference, so they see the current block although they are made before it is known.
    GamePlayObject* weight = nullptr;
    const auto breakIt = [&](GAME_PLAY_OBJECT_TYPE kind) {
        // The kind is captured by value, since the parameter is gone by the time the lambda runs.
        // A failed assertion in here leaves only the lambda, not the whole test.
        return [&, kind] {
            // This is the cell between the star and the plate, so the ball falls onto the block
            // and, once that breaks, bounces up towards the star.
            throwBall({1, 1}, {});
            ASSERT_TRUE(game.runUntil([&] { return manager().getObjectList(kind).empty(); }));
        };
    };
    // Despite the name, it expects the given count: 0 when nothing else presses a plate, 1 when
    // another block still does and the star can be taken.
    const auto expectStarUntaken = [&](int stars) {
        return [&, stars] {
            game.wait(2s);
            EXPECT_EQ(game.state().stars, stars) << "the ball rises into the star after the block broke";
        };
    };
    struct Way {
        const char* what;
        Rows rows;
        /// Runs the game up to the end of the step in which `weight`, the block on the plate, leaves it.
        std::function<void()> leave;
        /// Whether a block that still rests on another plate turns the switch on again.
        bool isHeldElsewhere = false;
        std::function<void()> then = [] {};
    };
    // The ball bounces on the magnet on the left, which pulls a block onto the plate.
    const Way ways[] = {
        {"a breakable block breaks",
         {".s.......", "S........", "r_..b....", ".#......."},
         breakIt(DisposalBlock),
         false,
         expectStarUntaken(0)},
        {"a placed block breaks",
         {".s.......", "S........", "r_..p....", ".#......."},
         breakIt(Item0),
         false,
         expectStarUntaken(0)},
        {"a block breaks while another rests on a plate",
         {".s.......", "S........", "r_..b.#_l", ".#......."},
         breakIt(DisposalBlock),
         true,
         expectStarUntaken(1)},
        {"a block is pulled off and broken in the same step",
         {".s..", "S...", "r_bl", ".#.."},
         [&] {
             // The magnet on the right pulls it off; the ball lands on it in the step that finds it gone.
             throwBall({3, 1}, {});
             const float reach = manager().screenCellSize / 2 + 22;  // the plate is 44 wide
             const auto overlapsPlate = [&](Vec2 at) {
                 return std::abs(at.x - manager().getPosition(plate).x) < reach;
             };
             // Holds where the block was before the latest frame that ran a step. The loop ends
             // once that place overlaps the plate and the present one does not, so the block has
             // only just been pulled clear and the next step is the first to find it gone.
             Vec2 stepped = weight->position();
             const auto start = game.engine().clock().now();
             while (!overlapsPlate(stepped) || overlapsPlate(weight->position())) {
                 const Vec2 before = weight->position();
                 const auto step = game.engine().clock().step();
                 game.frames();
                 if (game.engine().clock().step() != step) stepped = before;
                 // Keeps the loop from running forever if the magnet never pulls the block away.
                 ASSERT_LT((game.engine().clock().now() - start).count(), 3)
                     << "the block was not pulled away";
             }
             // Half a cell and half a ball put the two edge to edge, and 3 more units leave a
             // small gap that the downward speed closes within the single step below.
             const float justAbove = manager().screenCellSize / 2 + manager().ballSize / 2 + 3;
             // The offset counts from the middle of the plate's cell, so the distance that the
             // block has already moved is added to keep the ball above it.
             throwBall(plate, weight->position() - manager().getPosition(plate) + Vec2{0, justAbove},
                       {0, -1});
             steps(1);
             ASSERT_TRUE(manager().getObjectList(DisposalBlock).empty());
         }},
        {"a block is destroyed",
         {".s.......", "S........", "r_..b....", ".#......."},
         [&] {
             // The block leaves the activity list before its node is destroyed, so that the list
             // does not keep an object whose node is going away.
             manager().objectActivities.remove(*weight);
             weight->node().destroy();
             // Destroyed in a frame in which no step falls, it is gone before the next step.
             game.engine().runFrame(Seconds(0));
             steps(1);
         }},
        {"a flicker block fades out",
         {".s.......", "S........", "r_..f....", ".#......."},
         [&] {
             // A faded block still exists but can be passed, and that alone must release the
             // plate. One more step is allowed for it, whereas the switch wall below must release
             // the plate by the time it opens.
             ASSERT_TRUE(game.runUntil([&] { return weight->canPass(); }));
             steps(1);
         }},
        {"a switch wall opens",
         {".s.......", "S........", "r_..w..t.", ".#......."},
         [&] {
             throwBall({7, 1}, {});
             ASSERT_TRUE(game.runUntil([&] { return weight->canPass(); }));
         }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        game.playRows(way.rows, legend);
        // The ball starts above the left magnet, and the switch comes on when the pulled block
        // reaches the plate.
        ASSERT_TRUE(game.runUntil([&] { return manager().switchStarFlag; }));
        if (way.isHeldElsewhere) {
            // Bouncing on the right magnet pulls the plain block from (6, 2) onto the second plate
            // at (7, 2).
            throwBall({8, 1}, {});
            game.wait(1s);
        }
        game.wait(1s);
        // The plate shares this cell, so the filter asks for the object that cannot be passed.
        weight = manager().objectActivities.at(
            plate, [](const GamePlayObject& object) { return !object.canPass(); });
        ASSERT_TRUE(weight);
        EXPECT_EQ(spriteAt(game, {1, 0}), "gameplay_object_23_1");

        way.leave();
        // The switch goes off even when another plate is still pressed; the step after this one
        // turns it on again in that case.
        EXPECT_FALSE(manager().switchStarFlag) << "in the step in which it left";
        EXPECT_EQ(spriteAt(game, {1, 0}), "gameplay_object_23_0");
        steps(1);
        EXPECT_EQ(manager().switchStarFlag, way.isHeldElsewhere);
        way.then();
    }
}

// The second number ties an entrance to its exits, and of two exits the one later in reading order
// wins: the A at (3, 1) stands right above the end, the one at (2, 0) does not. An entrance
// without an exit of its number lets the ball fall through, and so does an exit when the ball
// falls on it.
TEST(Portals, LeadToTheLastExitOfTheirNumber) {
    const Legend legend = {{'a', {25}}, {'A', {26}}, {'b', {25, 1}}, {'B', {26, 1}}};
    // clang-format off
    expectOutcomes(legend, {
        {"its own exit", {"S.A.B", "b...E", "#.#.#"}, {}, "CLEAR"},
        {"not another's", {"S.A.B", "a...E", "#.#.#"}},
        {"the last of two", {"S.A..", "a...A", "#.#.E"}, {}, "CLEAR"},
        {"no exit", {"S.B", "a..", "E.#"}, {}, "CLEAR"},
        {"an exit leads nowhere", {"S.a", "A..", "E.#"}, {}, "CLEAR"},
    });
    // clang-format on
}

// A block starts hidden, and a ball inside it dies when it turns solid. The first outcome is
// repeated after the deadly one to show that a new stage begins with hidden blocks again.
TEST(FlickerBlocks, KeepTheirCycleAndKillWhatIsInside) {
    const Legend legend = {{'f', {51}}, {'g', {51, 2}}};
    Game game;
    game.playRows({"....", "S...", "#.fg"}, legend);
    // The start time is taken once, when the lambda is made, so the results add up from there and
    // the calls must follow the order of events.
    const auto secondsUntil = [&, start = game.engine().clock().now()](int x, bool isSolid) {
        EXPECT_TRUE(
            game.runUntil([&] { return game.get<MgrGamePlay>().getObject(x, 2)->canPass() != isSolid; }));
        return (game.engine().clock().now() - start).count();
    };
    // The block is hidden for 2.7 seconds and solid until 5.9, then hidden for 2.7 again, which
    // gives 8.6. The second number 2 makes the other block turn solid one second later.
    EXPECT_NEAR(secondsUntil(2, true), 2.7, 0.05);
    EXPECT_NEAR(secondsUntil(3, true), 3.7, 0.05);
    EXPECT_NEAR(secondsUntil(2, false), 5.9, 0.05);
    EXPECT_NEAR(secondsUntil(2, true), 8.6, 0.05);

    // clang-format off
    expectOutcomes(legend, {
        {"hidden at first", {"S", "f", "E"}, {}, "CLEAR"},
        {"inside as it turns solid", {".", ".", "S", "f", "f", "#"}, {}, "DEAD"},
        {"hidden again after that", {"S", "f", "E"}, {}, "CLEAR"},
    });
    // clang-format on
}

TEST(ArrowPads, FlingTheBallByKind) {
    struct Case {
        int kind;
        Vec2 velocity;
        const char* ballState;
    };
    const Case cases[] = {{52, {0, 1.4f}, "None"},
                          {53, {0.98f, 0.28f}, "ActionRight"},
                          {54, {0, -1.45f}, "None"},
                          {55, {-0.98f, 0.28f}, "ActionLeft"}};
    Game game;
    for (const auto& [kind, velocity, ballState] : cases) {
        SCOPED_TRACE(kind);
        game.playRows({"..S", "...", "..p"}, {{'p', {kind}}});
        // The speed is read as soon as the sound is heard, before further frames can change it.
        ASSERT_TRUE(game.runUntil([&] { return std::ranges::count(game.state().sounds, "sn8") > 0; }));
        EXPECT_FLOAT_EQ(game.ball().vx, velocity.x);
        EXPECT_FLOAT_EQ(game.ball().vy, velocity.y);
        EXPECT_EQ(game.state().ballState, ballState);
    }
}

using SaveBlocks = StageTest;

TEST_F(SaveBlocks, OfferAPaidContinueFromTheLastOneTouched) {
    const auto dropAt = [&](Cell cell) {
        throwBall(cell, {});
        game.wait(1s);
    };
    const auto dieAndAnswer = [&](std::string_view button) {
        // There is no block under this cell, so the ball drops out of the stage.
        dropAt({4, 2});
        ASSERT_TRUE(game.runUntil([&] { return !game.state().dialogs.empty(); }));
        game.frames(2);
        EXPECT_FALSE(game.node("effect_block_save_1").active) << "no sparkles over a dialog";
        game.click(button);
        ASSERT_TRUE(game.reaches("PLAY"));
    };
    game.playRows({".....", "S.*..", "v##v."}, {{'v', {56}}});
    // Enough for one continue at 100 coins, which leaves 30.
    game.get<UserData>().setCoin(130);
    game.wait(1s);
    EXPECT_EQ(spriteAt(game, {0, 2}), "gameplay_object_56_1");
    // Takes the star first and touches the second save block after it, so the star belongs to what
    // the paid continue restores.
    dropAt({2, 1});
    dropAt({3, 1});

    dieAndAnswer("button_o");
    EXPECT_EQ(game.state().coins, 30);
    EXPECT_EQ(game.state().stars, 1);
    // No sideways offset means that the ball is back in the column of the last save block, not at
    // the start.
    EXPECT_EQ(offsetFrom({3, 1}).x, 0);
    EXPECT_EQ(spriteAt(game, {0, 2}), "gameplay_object_56_0");
    EXPECT_EQ(spriteAt(game, {3, 2}), "gameplay_object_56_1");
    EXPECT_EQ(spriteAt(game, {2, 1}), "") << "the star stays taken";
    game.wait(1s);
    EXPECT_TRUE(game.node("effect_block_save_1").active);

    // Declining costs nothing, but the star is lost, the ball returns to the start and the save
    // block goes back to its untouched sprite.
    dieAndAnswer("button_x");
    EXPECT_EQ(game.state().coins, 30);
    EXPECT_EQ(game.state().stars, 0);
    EXPECT_EQ(offsetFrom({0, 1}).x, 0);
    EXPECT_EQ(spriteAt(game, {3, 2}), "gameplay_object_56_0");
}

}  // namespace
}  // namespace vantor::test
