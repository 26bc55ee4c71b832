/*
 * Plays whole scenes through the screen, from the lobby over deaths, pauses and clears back to the
 * lobby, and checks the game's state, its dialogs and the player's record. The tests steer a
 * Player with keys, clicks and taps, let game time pass, and then read a snapshot from state() or
 * single nodes by name. Maps are drawn as rows of text or made by corridor(). Snapshots such as
 * ball() and tree() are copied before an action and compared after it.
 */
#include "Player.h"
#include "shell/StringTable.h"

namespace vantor::test {
namespace {

using enum GAME_PLAY_OBJECT_TYPE;

/// A ledge with a star; the ball falls off to the left.
const std::vector<std::string> ledge{"........", "........", "....####", "...S*..#", "...#####"};

/// Holding the right key passes a star and a save block, and ends in the fall.
void dieBeyondSavePoint(Player& game) {
    game.playRows({"..........", "..........", "...#####..", "..S*......", "..###VVV.."}, {{'V', {56}}});
    ASSERT_TRUE(game.runToDeath(Key::Right));
    // The offer comes about a second after the death, and 1.1 s outlasts that.
    game.wait(1.1s);
    ASSERT_EQ(game.node("FrameModalAlert/contents/label_message").text,
              game.get<StringTable>().GAME_CONTINUE_MESSAGE);
}

TEST(PlayFlow, TheRoadFromTheLobbyKeepsItsProgressOverARestart) {
    Player game;
    game.useCorridors(3);
    game.lobby();
    const auto coins = game.state().coins;

    game.click("stage_1");
    ASSERT_TRUE(game.runToTheClear());
    game.leaveClearDialog("button_next");
    // The index counts from 0, so 1 is the second stage.
    EXPECT_EQ(game.record().getCurrentStageIndex(), 1);
    EXPECT_THAT(game.state().dialogs, IsEmpty());
    EXPECT_EQ(game.state().stars, 0);
    ASSERT_TRUE(game.runToTheClear());
    game.leaveClearDialog("button_menu");
    EXPECT_EQ(game.state().screen, "MainLobby");

    game.restart();
    // Two clears with three new stars each pay 10 coins each, and give the six stars below.
    EXPECT_EQ(game.state().coins, coins + 20);
    EXPECT_EQ(game.record().getTotalStarCount(), 6);
    game.click("stage_3");
    ASSERT_TRUE(game.runToTheClear());
    game.leaveClearDialog("button_next");
    EXPECT_EQ(game.state().screen, "MainLobby") << "there is no stage after the last";
}

TEST(PlayFlow, OnlyNewStarsPayAndFlyIn) {
    // The stars taken in a run, the coins it pays, the landing sounds, and the stars that the
    // dialog shows at the end.
    struct Clear {
        int stars, reward, landings, shown;
    };
    Player game;
    // The rows build on each other, as the best result stays on record. Three stars are worth 10
    // coins, and after a run with one star, which paid 2, only 8 are left to earn. The last run
    // takes two stars, which brings nothing new, yet the dialog still shows the best three.
    for (const Clear clear : {Clear{0, 0, 0, 0}, {1, 2, 1, 1}, {3, 8, 2, 3}, {2, 0, 0, 3}}) {
        SCOPED_TRACE(clear.stars);
        game.playRows(corridor(clear.stars));
        const auto coins = game.state().coins;
        ASSERT_TRUE(game.runToTheClear());
        // The reward counts up from 0 while the stars fly, so the label is read once at the start
        // and once after a second.
        EXPECT_EQ(game.node("label_reward").text, "0");
        game.wait(1s);

        const GameState state = game.state();
        EXPECT_EQ(state.coins - coins, clear.reward);
        EXPECT_EQ(std::ranges::count(state.sounds, "sn10"), clear.landings);
        EXPECT_EQ(game.node("label_reward").text, std::to_string(clear.reward));
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(game.shows(fmt::format("panel_result/sprite_star_{}", i)), i < clear.shown);
        }
    }
}

TEST(PlayFlow, APressEndsTheStarsFlight) {
    Player game;
    game.playRows(corridor());
    ASSERT_TRUE(game.runToTheClear());
    game.tap({20, 700});
    // The press brings the full reward at once, without waiting for the stars to land.
    EXPECT_EQ(game.node("label_reward").text, "10");
    game.wait(1s);
    EXPECT_EQ(game.findNode("panel_result/sprite_star_2")->position(), (Vec2{165, 0}));
    EXPECT_THAT(game.state().sounds, testing::Not(Contains("sn10")));
}

TEST(PlayFlow, TheClearDialogStartsAfreshAfterTheBackKeyCutItShort) {
    Player game;
    game.useCorridors(4);
    game.play(1);
    ASSERT_TRUE(game.runToTheClear());
    game.click("button_retry");
    // The button acts only after a moment. The back key falls into that moment and wins over the
    // retry.
    game.press(Key::Escape);
    EXPECT_EQ(game.state().screen, "MainLobby");

    game.play(1);
    ASSERT_TRUE(game.runToTheClear());
    // The replay earns no new star, so nothing flies and the third star has to be at its place
    // from the start.
    EXPECT_EQ(game.findNode("panel_result/sprite_star_2")->position(), (Vec2{165, 0}));
    game.click("button_next");
    // If this press counted as well, the index would go on to 2. There are four stages, so the end
    // of the list cannot hide that.
    game.click("button_next");
    game.wait(0.4s);
    EXPECT_EQ(game.state().playState, "PLAY") << "the first press counts";
    game.wait(1s);
    EXPECT_EQ(game.record().getCurrentStageIndex(), 1) << "and the second does not";
}

TEST(PlayFlow, TheReviewIsAskedForAtTwoStagesOnly) {
    struct Clear {
        int stage;
        bool isAsked;
    };
    Player game;
    game.useCorridors(10);
    // One game goes through the rows in order, so an answer may depend on the clears before it:
    // stage 10 asks the first time, but not the second.
    for (const Clear clear : {Clear{4, false}, {5, true}, {2, true}, {6, false}, {10, true}, {10, false}}) {
        game.play(clear.stage);
        ASSERT_TRUE(game.runToTheClear());
        ASSERT_EQ(game.root().isShowing(FRAME_NAME::ModalAlert), clear.isAsked) << clear.stage;
        if (clear.isAsked) game.click("button_x");
    }
}

TEST(PlayFlow, ADeathRestartsTheStageAfterASecondThatThePauseHolds) {
    Player game;
    game.playRows(ledge);
    const BallState start = game.ball();
    ASSERT_TRUE(game.holdUntil(Key::Right, [&] { return game.state().stars == 1; }));
    ASSERT_TRUE(game.runToDeath(Key::Left));
    // Only the time outside the pause counts: 0.5 s before it and 0.3 s after it make 0.8 s, so
    // the ball is still dead. The 3 s in between would have been far more than enough.
    game.run("wait 0.5\nkey press escape\nwait 3\nkey press escape\nwait 0.3");
    EXPECT_EQ(game.state().playState, "DEAD");
    EXPECT_FALSE(game.shows("gridMap/ball"));

    // About 0.2 s of the second are left.
    ASSERT_TRUE(game.reaches("PLAY", 0.3s));
    EXPECT_EQ(game.ball(), start);
    EXPECT_TRUE(game.shows("gridMap/ball"));
    EXPECT_EQ(game.state().stars, 0);
    EXPECT_EQ(game.cellsOf(StarItem).size(), 1u);
}

TEST(PlayFlow, APaidContinueKeepsTheStarsAndLastsOverFurtherDeaths) {
    Player game;
    dieBeyondSavePoint(game);
    // Read before the click, as a continued ball starts in the cell above the save point.
    const Vec2 aboveSavePoint =
        game.get<MgrGamePlay>().getPosition(game.get<MgrGamePlay>().onSavePoint + Direction::Up);
    // Exactly the price of a continue, which the next test misses by one coin.
    game.record().setCoin(100);
    game.click("button_o");
    EXPECT_EQ(game.state().coins, 0);
    EXPECT_EQ(game.ball().x, aboveSavePoint.x);

    // Before the ball has armed the save point again.
    game.get<MgrGamePlay>().killBall();
    // The state returns to PLAY without a click, so the continue that was paid for covers this
    // death too.
    ASSERT_TRUE(game.reaches("PLAY", 1.1s));
    EXPECT_EQ((Vec2{game.ball().x, game.ball().y}), aboveSavePoint);
    EXPECT_EQ(game.state().stars, 1);
    EXPECT_THAT(game.cellsOf(StarItem), IsEmpty());
}

TEST(PlayFlow, WithTooFewCoinsTheOfferReturnsAfterTheShop) {
    Player game;
    dieBeyondSavePoint(game);
    game.record().setCoin(99);
    game.click("button_o");
    EXPECT_THAT(game.state().dialogs, ElementsAre("ModalShop"));
    game.press(Key::Escape);
    EXPECT_THAT(game.state().dialogs, ElementsAre("ModalAlert"));

    game.click("button_x");
    const GameState state = game.state();
    EXPECT_EQ(state.playState, "PLAY");
    EXPECT_EQ(state.coins, 99);
    EXPECT_EQ(state.stars, 0);
    // Declining leads back to the start in column 2, with the coins untouched and the star lost.
    EXPECT_EQ(state.ball.x, game.get<MgrGamePlay>().getPosition(2, 2).x);
}

TEST(PlayFlow, ThePauseStopsTimeAtOnce) {
    Player game({}, 30);
    game.playRows(ledge);
    game.keyDown(Key::Escape);
    game.frames();
    // Taken right after the frames that handle the key, so any later movement during the pause
    // would show as a difference.
    const BallState paused = game.ball();
    game.keyUp(Key::Escape);
    game.wait(1s);
    EXPECT_EQ(game.ball(), paused);

    game.click("FrameModalGamePause/button_sound_on");
    EXPECT_FALSE(game.record().getSoundOn());
    game.click("button_continue");
    game.frames(3);
    EXPECT_EQ(game.state().playState, "PLAY");
    EXPECT_NE(game.ball(), paused);
}

TEST(PlayFlow, NothingStopsThePauseDialogsWayToTheLobby) {
    Player game;
    game.playRows(ledge);
    // The back key is pressed while the way to the lobby is already under way, and must neither
    // stop it nor leave a dialog open.
    game.run("click RightAnchor/button_exit\nclick button_menu\nkey press escape\nwait 0.6");
    const GameState state = game.state();
    EXPECT_EQ(state.screen, "MainLobby");
    EXPECT_EQ(state.playState, "NONE");
    EXPECT_FALSE(state.loading);
    EXPECT_THAT(state.dialogs, IsEmpty());
    EXPECT_THAT(game.objects(), IsEmpty());

    // The same game has to be playable again, with a pause dialog that works.
    game.playRows(ledge);
    game.run("key press escape\nclick button_retry");
    EXPECT_EQ(game.state().playState, "PLAY");
}

TEST(PlayFlow, TheNextEntryStartsAfreshWhateverTheScreenWasLeftIn) {
    // Each entry leaves the play screen in another state: paused, choosing an item, cleared, dead,
    // or in another play type. An ASSERT in a lambda ends only that lambda, so the loop goes on
    // after a failure.
    const std::function<void(Player&)> situations[] = {
        [](Player& game) { game.press(Key::Escape); },
        [](Player& game) { game.clickItem(0); },
        [](Player& game) { ASSERT_TRUE(game.runToTheClear()); },
        [](Player& game) { ASSERT_TRUE(game.runToDeath(Key::Left)); },
        [](Player& game) { game.playAs(GAME_PLAY_TYPE::MULTI_PLAY, corridor()); },
    };
    Player game;
    game.playRows(corridor());
    const std::vector<std::string> fresh = game.tree();
    for (const auto& enter : situations) {
        enter(game);
        // Changes the screen directly, past the buttons that would normally lead out of each
        // situation.
        game.root().AttachFrame(FRAME_NAME::MainLobby);
        EXPECT_THAT(game.state().dialogs, IsEmpty());
        game.root().ShowLoading(false);
        game.playRows(corridor());
        EXPECT_EQ(game.state().playState, "PLAY");
        // The order of the nodes may differ, but none may be left over or missing.
        EXPECT_THAT(game.tree(), testing::UnorderedElementsAreArray(fresh));
    }
}

TEST(PlayFlow, ADeathInTestPlayRestartsAtOnceAndThereAreNoItems) {
    Player game;
    game.playAs(GAME_PLAY_TYPE::TOOL_PLAY, ledge);
    const float startX = game.ball().x;
    EXPECT_FALSE(game.shows("RightAnchor/button_item_0"));
    EXPECT_FALSE(game.shows("button_skip"));

    // Waits for a sound instead of the state DEAD, because the restart comes at once and the state
    // is PLAY again when it is read.
    ASSERT_TRUE(
        game.holdUntil(Key::Left, [&] { return std::ranges::count(game.state().sounds, "sn5") > 0; }));
    EXPECT_EQ(game.state().playState, "PLAY");
    // The key may have moved the ball a little since the restart, hence the tolerance.
    EXPECT_NEAR(game.ball().x, startX, 5);
}

TEST(PlayFlow, TheBackKeyLeavesAClearedUserMapWhoseQuestionAnErrorReplaced) {
    Player game;
    game.playAs(GAME_PLAY_TYPE::PLAYER_MAP_PLAY, corridor());
    ASSERT_TRUE(game.holdUntil(Key::Right, [&] { return game.root().isShowing(FRAME_NAME::ModalAlert); }));
    EXPECT_EQ(game.record().getPlayUsermapCount(), 1);
    // The clear counts as a played user map, but its stars do not go into the total.
    EXPECT_EQ(game.record().getTotalStarCount(), 0);
    game.settle();
    // This alert takes the place of the question, so after its OK no button is left that leads
    // out, and the back key has to.
    game.root().ShowAlert(game.get<StringTable>().ERROR_MESSAGE);
    game.run("click button_ok\nkey press escape");
    EXPECT_EQ(game.state().screen, "MainPlayerMaps");
}

TEST(PlayFlow, UnfoldingMovesTheStageAsItStandsAndAbandonsAPlacement) {
    Player game({.device = DeviceKind::Foldable});
    game.playRows(ledge);
    game.movePointer({1000, 500});
    ASSERT_TRUE(game.holdUntil(Key::PrimaryButton, [&] { return game.state().stars == 1; }));
    game.wait(1s);
    game.place(0, {1, 4});
    ASSERT_EQ(game.cellsOf(Item0).size(), 1u);
    // Copied before the second placement begins, so an unfinished block that survived the resize
    // would change the number of objects.
    const std::vector<ObjectState> before = game.objects();
    game.clickItem(0);

    game.run("resize 960 720\nwait 1");
    const MgrGamePlay& manager = game.get<MgrGamePlay>();
    ASSERT_EQ(manager.screenCellCountX, 20);
    EXPECT_EQ(game.objects().size(), before.size());
    for (const ObjectState& object : game.objects()) {
        // The position of each cell is asked for again after the resize, so objects left at their
        // old places would fail here.
        EXPECT_EQ(object.position, manager.getPosition(object.x, object.y)) << object.kind;
    }
    EXPECT_EQ(game.state().playState, "PLAY");
    EXPECT_TRUE(game.shows("gridMap/ball"));
    // Row 3 is the one right above the ground of the ledge.
    EXPECT_EQ(manager.getCoordinate({game.ball().x, game.ball().y}).y, 3) << "on the ledge";
}

TEST(PlayFlow, TheInGameAlertConfirmsOnlyWithItsYes) {
    Player game;
    game.playRows(ledge);
    int confirmed = 0;
    for (const char* button : {"button_x", "button_o"}) {
        game.root().AttachFrame(FRAME_NAME::ModalGameAlert)->SetData(std::string("Sure?"), Action([&] {
                                                                         ++confirmed;
                                                                     }));
        EXPECT_EQ(game.node("label_message").text, "Sure?");
        game.click(button);
        EXPECT_THAT(game.state().dialogs, IsEmpty());
    }
    // Both buttons close the alert, but button_x must not run the action.
    EXPECT_EQ(confirmed, 1);
}

}  // namespace
}  // namespace vantor::test
