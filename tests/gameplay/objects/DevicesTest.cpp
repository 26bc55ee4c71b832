#include "../Stages.h"
#include "TinyStages.h"
#include "shell/UserData.h"

namespace vantor::test {
namespace {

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
    EXPECT_EQ(spriteAt(game, {3, 1}), "gameplay_object_24_1");
}

using SwitchStarPlates = StageTest;

TEST_F(SwitchStarPlates, HearABlockThatBreaksOnThemLeave) {
    const Legend legend = {{'s', {23}}, {'_', {24}}, {'r', {48}}, {'l', {50}}, {'b', {4}}, {'p', {201}}};
    struct Case {
        const char* what;
        Rows rows;
        GAME_PLAY_OBJECT_TYPE broken;
        /// Whether a block that still rests on another plate turns the switch on again.
        bool isHeldElsewhere;
    };
    // The ball bounces on the magnet, which pulls the block onto the plate, and is then dropped onto the
    // block. Once it breaks, the ball rises into the star, and falls onto the bare plate only after that.
    const Case cases[] = {
        {"a breakable block",
         {".s.......", "S........", "r_..b....", ".#......."},
         GAME_PLAY_OBJECT_TYPE::DisposalBlock,
         false},
        {"a placed block",
         {".s.......", "S........", "r_..p....", ".#......."},
         GAME_PLAY_OBJECT_TYPE::Item0,
         false},
        {"with a block on another plate",
         {".s.......", "S........", "r_..b.#_l", ".#......."},
         GAME_PLAY_OBJECT_TYPE::DisposalBlock,
         true},
    };
    for (const auto& [what, rows, broken, isHeldElsewhere] : cases) {
        SCOPED_TRACE(what);
        game.playRows(rows, legend);
        ASSERT_TRUE(game.runUntil([&] { return manager().switchStarFlag; }));
        if (isHeldElsewhere) {
            throwBall({8, 1}, {});
            game.wait(1s);
        }
        game.wait(1s);
        EXPECT_EQ(spriteAt(game, {1, 0}), "gameplay_object_23_1");

        throwBall({1, 1}, {});
        ASSERT_TRUE(game.runUntil([&] { return manager().getObjectList(broken).empty(); }));
        EXPECT_FALSE(manager().switchStarFlag) << "in the step in which it broke";
        EXPECT_EQ(spriteAt(game, {1, 0}), "gameplay_object_23_0");
        steps(1);
        EXPECT_EQ(manager().switchStarFlag, isHeldElsewhere);
        game.wait(2s);
        EXPECT_EQ(game.state().stars, isHeldElsewhere ? 1 : 0);
    }
}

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

TEST(FlickerBlocks, KeepTheirCycleAndKillWhatIsInside) {
    const Legend legend = {{'f', {51}}, {'g', {51, 2}}};
    Game game;
    game.playRows({"....", "S...", "#.fg"}, legend);
    const auto secondsUntil = [&, start = game.engine().clock().now()](int x, bool isSolid) {
        EXPECT_TRUE(
            game.runUntil([&] { return game.get<MgrGamePlay>().getObject(x, 2)->canPass() != isSolid; }));
        return (game.engine().clock().now() - start).count();
    };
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
        dropAt({4, 2});
        ASSERT_TRUE(game.runUntil([&] { return !game.state().dialogs.empty(); }));
        game.frames(2);
        EXPECT_FALSE(game.node("effect_block_save_1").active) << "no sparkles over a dialog";
        game.click(button);
        ASSERT_TRUE(game.reaches("PLAY"));
    };
    game.playRows({".....", "S.*..", "v##v."}, {{'v', {56}}});
    game.get<UserData>().setCoin(130);
    game.wait(1s);
    EXPECT_EQ(spriteAt(game, {0, 2}), "gameplay_object_56_1");
    dropAt({2, 1});
    dropAt({3, 1});

    dieAndAnswer("button_o");
    EXPECT_EQ(game.state().coins, 30);
    EXPECT_EQ(game.state().stars, 1);
    EXPECT_EQ(offsetFrom({3, 1}).x, 0);
    EXPECT_EQ(spriteAt(game, {0, 2}), "gameplay_object_56_0");
    EXPECT_EQ(spriteAt(game, {3, 2}), "gameplay_object_56_1");
    EXPECT_EQ(spriteAt(game, {2, 1}), "") << "the star stays taken";
    game.wait(1s);
    EXPECT_TRUE(game.node("effect_block_save_1").active);

    dieAndAnswer("button_x");
    EXPECT_EQ(game.state().coins, 30);
    EXPECT_EQ(game.state().stars, 0);
    EXPECT_EQ(offsetFrom({0, 1}).x, 0);
    EXPECT_EQ(spriteAt(game, {3, 2}), "gameplay_object_56_0");
}

}  // namespace
}  // namespace vantor::test
