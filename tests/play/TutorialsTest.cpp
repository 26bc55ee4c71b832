/*
 * Plays the tutorial stages as a new player would, and checks that the guidance leads to the goal,
 * needs the item it teaches, and does not charge for it. Most tests tap wherever the marker points
 * through followMarker(), so each call moves the lesson on by one step: the item's button, the
 * marked cell, then OK. In between they try wrong taps, cancels, pauses and resizes, which the
 * lesson has to survive. The others cover steering, the dash item and the skip.
 */
#include "Player.h"
#include "play/PlayItem.h"

namespace vantor::test {
namespace {

/// Presses wherever the marker points, as a new player would.
void followMarker(Player& game) {
    // Gives the marker time to reach its next target before its position is read.
    game.wait(0.3s);
    ASSERT_TRUE(game.shows("focus/hand"));
    game.tap(game.pixelsOf("focus"));
}

/// Heads to the right, with a break now and then: a key that is held for ever can lock the ball into a loop.
bool strollToTheClear(Player& game) {
    const auto isClear = [&] { return game.root().isShowing(FRAME_NAME::ModalGameClear); };
    // At most twelve legs of 2.3 s each, about 28 s in all. The dialog is looked for only between
    // legs.
    for (int leg = 0; leg < 12 && !isClear(); ++leg)
        game.run("key down right\nwait 2\nkey up right\nwait 0.3");
    return isClear();
}

TEST(Tutorials, SteeringByKeysAndTheFlagWaitsForTheLastStar) {
    Player game;
    game.play(1);
    EXPECT_TRUE(game.shows("focus/key_left"));
    game.tap(game.pixelsOf("RightAnchor/button_item_0"));
    game.run("key down right\nwait 8\nkey up right");
    // Neither the tap on the item's button nor the long run to the right may end the play: the
    // item is not available here, and the flag does not count while stars are missing.
    EXPECT_EQ(game.state().playState, "PLAY");

    ASSERT_TRUE(game.holdUntil(Key::Left, [&] { return game.shows("focus/key_right"); }));
    // Even turns go right for 6 s and odd ones left for 3 s, until all three stars are taken or
    // eight turns are over.
    for (int turn = 0; turn < 8 && game.state().stars < 3; ++turn) {
        game.run(turn % 2 ? "key down left\nwait 3\nkey up left" : "key down right\nwait 6\nkey up right");
    }
    ASSERT_TRUE(strollToTheClear(game));
    EXPECT_EQ(game.record().getStageState(0), 3);
    game.leaveClearDialog("button_next");
    EXPECT_EQ(game.state().playType, "NORMAL_PLAY");
    EXPECT_FALSE(game.shows("panel_tutorial"));
}

TEST(Tutorials, SteeringByTouchWhereTheHandPoints) {
    Player game({.device = DeviceKind::Phone});
    game.play(1);
    EXPECT_TRUE(game.shows("focus/hand"));
    game.keyDown(Key::PrimaryButton);
    game.movePointer(game.pixelsOf("focus"));
    ASSERT_TRUE(game.runUntil([&] { return game.pixelsOf("focus").x > 640; }));
    EXPECT_EQ(game.state().stars, 1);
    // The finger slides to the new place without being lifted.
    game.movePointer(game.pixelsOf("focus"));
    EXPECT_TRUE(game.runUntil([&] { return game.ball().x > 0; }));
}

TEST(Tutorials, TheBlockIsNeededFreeAndTaughtAgainAfterACancel) {
    Player game;
    game.play(6);
    // With none on record, the block that is placed later can only come from the tutorial.
    game.record().setItemCount(0, 0);
    game.run("key down right\nwait 6\nkey up right");
    EXPECT_LT(game.ball().x, -55) << "the cliff is too high";

    // One step cancels before a cell is chosen, two steps cancel with the block already on its
    // cell. Both times the lesson has to begin again at the item's button.
    for (const int stepsBeforeCancel : {1, 2}) {
        for (int step = 0; step < stepsBeforeCancel; ++step) followMarker(game);
        game.click("button_selection_cancel");
        game.wait(1s);
    }
    followMarker(game);
    game.tap(game.pixelsOf(Cell{8, 6}));
    EXPECT_EQ(game.state().playState, "SELECTED_ITEM") << "only the marked cell counts";
    followMarker(game);
    game.run("key press escape\nwait 0.5\nclick button_continue");
    followMarker(game);
    EXPECT_THAT(game.cellsOf(GAME_PLAY_OBJECT_TYPE::Item0), ElementsAre(tutorialCellOf(blockItem)));
    EXPECT_FALSE(game.shows("focus"));
    ASSERT_TRUE(game.runToTheClear());
    // The count is still 0, so the block was neither charged nor added to the record.
    EXPECT_THAT(game.state().items, ElementsAre(0, 2, 0));
}

TEST(Tutorials, TheShieldIsNeededAndFree) {
    Player game;
    game.play(7);
    // Without the shield the way to the right ends in death, which shows that the item is needed.
    ASSERT_TRUE(game.runToDeath(Key::Right));
    ASSERT_TRUE(game.reaches("PLAY"));
    game.tap(game.pixelsOf("RightAnchor/button_item_0"));
    EXPECT_EQ(game.state().playState, "PLAY") << "the other item is covered";

    for (int step = 0; step < 3; ++step) followMarker(game);
    ASSERT_TRUE(game.runToTheClear());
    // Both counts are as at the start, although a shield was used.
    EXPECT_THAT(game.state().items, ElementsAre(2, 2, 0));
}

TEST(Tutorials, OnANarrowScreenTheGuidanceLastsUpToTheCliff) {
    Player game({.device = DeviceKind::Foldable});
    // The narrower screen is set before the stage opens, and the pointer is held for 5 s to bring
    // the ball to the cliff.
    game.run("resize 960 720\nplay 6\npointer down 800 500\nwait 5\npointer up 800 500");
    for (int step = 0; step < 3; ++step) followMarker(game);
    EXPECT_THAT(game.cellsOf(GAME_PLAY_OBJECT_TYPE::Item0), ElementsAre(tutorialCellOf(blockItem)));
}

TEST(Tutorials, TheMarkersFollowTheirCellWhenTheScreenUnfolds) {
    Player game({.device = DeviceKind::Foldable});
    game.play(6);
    followMarker(game);
    // The block now lies on its cell and waits for OK, so the resize hits an open placement.
    followMarker(game);
    game.run("resize 960 720\nwait 0.5");
    EXPECT_LT(
        distance(game.pixelsOf("items/GamePlaySelectionItem"), game.pixelsOf(tutorialCellOf(blockItem))),
        0.1f);
    // The marker for OK has to have moved along as well, or this tap would miss the button.
    followMarker(game);
    EXPECT_THAT(game.cellsOf(GAME_PLAY_OBJECT_TYPE::Item0), ElementsAre(tutorialCellOf(blockItem)));
}

TEST(Tutorials, TheDashItemHoldsTheBallUntilTheDoubleTap) {
    Player game;
    game.play(41);
    ASSERT_TRUE(game.holdUntil(Key::Right, [&] { return game.shows("ItemUsefocus"); }));
    EXPECT_TRUE(game.shows("label_descript"));
    EXPECT_TRUE(game.shows("sprite_hand/key"));
    EXPECT_FALSE(game.shows("sprite_hand/hand"));
    // Lets the ball come to rest before its state is copied.
    game.frames(2);
    const BallState held = game.ball();
    // A single press with a second on either side is no double tap, so the ball must stay where it
    // is.
    game.run("wait 1\nkey press right\nwait 1");
    EXPECT_EQ(game.ball(), held);

    game.run("key press right\nkey press right");
    EXPECT_FALSE(game.shows("ItemUsefocus"));
    EXPECT_TRUE(strollToTheClear(game));
}

TEST(Tutorials, ASkipLeadsBackToNormalPlay) {
    Player game;
    game.play(1);
    game.record().setCoin(1000);
    // The skip is paid for in the middle of the lesson, and the tutorial's play type must not
    // carry over to the next stage.
    game.run("click button_skip\nclick button_o");
    EXPECT_EQ(game.record().getCurrentStageIndex(), 1);
    EXPECT_EQ(game.state().playType, "NORMAL_PLAY");
}

}  // namespace
}  // namespace vantor::test
