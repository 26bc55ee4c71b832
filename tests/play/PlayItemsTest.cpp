/*
 * Follows items from the button over the choice of a cell to OK or cancel, and checks what they
 * cost and how long they stay. A click on an item leads to SELECTED_ITEM, a tap on a valid cell to
 * ATTACHED_ITEM, and only OK places the item and takes it from the record. The tests point at
 * cells through the current camera, so taps land correctly on scrolled maps too. Others cover the
 * shop, the parachute and the paid skip.
 */
#include "Player.h"

namespace vantor::test {
namespace {

using enum GAME_PLAY_OBJECT_TYPE;

// Column and row, counted from 0. Both cells must fit the rows in playYard(), where M stands in
// column 7 of row 5.
constexpr Cell mine{7, 5};
constexpr Cell freeCell{5, 3};

/// The ball dies by falling off to the left.
void playYard(Player& game) {
    game.playRows({"..........", "..........", "..........", "..........", "..S.......", "..###..M.#"},
                  {{'M', {10}}});
}

TEST(PlayItems, AnItemIsSpentOnlyByOkAndOnTheLastValidCell) {
    Player game({}, 30);
    playYard(game);
    game.clickItem(0);
    const BallState held = game.ball();
    // The first is ground, the second lies beyond the ten columns, and the third beyond the six
    // rows.
    for (const Cell invalid : {Cell{3, 5}, {12, 3}, {4, 9}}) game.tap(game.pixelsOf(invalid));
    // Left of the first column, where a careless rounding could still give column 0.
    game.tap(game.pixelsOf(Cell{0, 3}) - Vec2{30, 0});
    EXPECT_EQ(game.state().playState, "SELECTED_ITEM") << "occupied, or outside the map";
    game.tap(game.pixelsOf(freeCell));
    EXPECT_EQ(game.state().playState, "ATTACHED_ITEM");
    // The ball stands still for as long as the player chooses.
    EXPECT_EQ(game.ball(), held);
    game.click("button_selection_cancel");
    EXPECT_THAT(game.state().items, ElementsAre(2, 2, 0));
    EXPECT_THAT(game.cellsOf(Item0), IsEmpty());

    game.clickItem(0);
    // A valid cell that a later tap replaces, so no block may end up here.
    game.tap(game.pixelsOf(Cell{6, 2}));
    game.tap(game.pixelsOf(freeCell));
    // A pause in the middle of a placement must not lose it.
    game.run("key press escape\nclick button_continue\nclick button_selection_ok");
    EXPECT_THAT(game.cellsOf(Item0), ElementsAre(freeCell));
    EXPECT_THAT(game.state().items, ElementsAre(1, 2, 0));
    EXPECT_EQ(game.node("RightAnchor/button_item_0/label").text, "1");
}

TEST(PlayItems, OnAScrolledMapTheBlockGoesWhereThePlayerPoints) {
    Player game;
    std::vector<std::string> rows(30, std::string(60, '.'));
    // The start is far from the map's corner, so the camera has to scroll and pixels no longer
    // match cells directly.
    rows[24][40] = 'S';
    rows[25][40] = '#';
    game.playRows(rows);
    game.wait(1s);
    game.clickItem(0);
    game.tap(game.pixelsOf(Cell{43, 23}));
    EXPECT_LT(distance(game.pixelsOf("items/GamePlaySelectionItem"), game.pixelsOf(Cell{43, 23})), 0.1f);
    game.click("button_selection_ok");
    EXPECT_THAT(game.cellsOf(Item0), ElementsAre(Cell{43, 23}));
}

TEST(PlayItems, AShieldGoesOnlyOnAHazardThatHasNone) {
    Player game;
    playYard(game);
    game.clickItem(1);
    game.tap(game.pixelsOf(freeCell));
    EXPECT_EQ(game.state().playState, "SELECTED_ITEM");
    // The refused cell is marked where the player tapped.
    EXPECT_LT(distance(game.pixelsOf("flicker"), game.pixelsOf(freeCell)), 0.1f);
    game.tap(game.pixelsOf(mine));
    game.click("button_selection_ok");
    EXPECT_TRUE(game.shows("sprite_shield"));

    game.clickItem(1);
    game.tap(game.pixelsOf(mine));
    EXPECT_EQ(game.state().playState, "SELECTED_ITEM");
    // Only the first shield was paid for, which takes its count from 2 to 1.
    EXPECT_THAT(game.state().items, ElementsAre(2, 1, 0));
}

TEST(PlayItems, CountsAndCoinsThroughBuyingDyingRetryingAndRestarting) {
    Player game;
    playYard(game);
    game.record().setCoin(350);
    game.record().setItemCount(0, 0);
    // With none left, the button opens the shop instead of a placement.
    game.clickItem(0);
    EXPECT_THAT(game.state().dialogs, ElementsAre("ModalShop"));
    game.run("click button_buy_0\nclick FrameModalShop/contents/button_close");
    EXPECT_EQ(game.node("RightAnchor/button_item_0/label").text, "3");

    game.place(0, freeCell);
    game.place(1, mine);
    ASSERT_TRUE(game.runToDeath(Key::Left));
    ASSERT_TRUE(game.reaches("PLAY"));
    // What was placed outlasts a death, but not the retry below.
    EXPECT_THAT(game.cellsOf(Item0), ElementsAre(freeCell));
    EXPECT_TRUE(game.shows("sprite_shield"));

    game.run("key press escape\nclick button_retry");
    EXPECT_THAT(game.cellsOf(Item0), IsEmpty());
    EXPECT_FALSE(game.shows("sprite_shield"));

    game.restart();
    // The retry gives nothing back: three blocks bought and one used leave 2, and one of two
    // shields is left. The purchase took 300 of the 350 coins.
    EXPECT_THAT(game.state().items, ElementsAre(2, 1, 0));
    EXPECT_EQ(game.state().coins, 50);
}

TEST(PlayItems, TheParachutesButtonShowsWhileTheRecordHoldsOne) {
    Player game;
    playYard(game);
    EXPECT_FALSE(game.shows("button_item_2"));
    game.record().setItemCount(2, 2);
    // The record holds two parachutes, yet a user map does not offer them.
    game.playAs(GAME_PLAY_TYPE::PLAYER_MAP_PLAY, corridor());
    EXPECT_FALSE(game.shows("button_item_2"));

    playYard(game);
    game.clickItem(2);
    game.clickItem(2);
    EXPECT_EQ(game.state().ballState, "DropItem");
    EXPECT_EQ(game.state().items[2], 1) << "an open parachute takes no second one";
    // The second parachute can be used only once the first has ended.
    ASSERT_TRUE(game.runUntil([&] { return game.state().ballState == "None"; }));
    game.clickItem(2);
    EXPECT_FALSE(game.shows("button_item_2"));
}

TEST(PlayItems, TheSkipCostsItsPriceAndClearsTheStageWithoutStars) {
    Player game;
    game.useCorridors(2);
    game.play(1);
    ASSERT_TRUE(game.holdUntil(Key::Right, [&] { return game.state().stars == 1; }));
    // One coin short of the price, so the shop opens and the stage stays.
    game.record().setCoin(999);
    game.run("click button_skip\nclick button_o");
    EXPECT_THAT(game.state().dialogs, ElementsAre("ModalShop"));
    game.press(Key::Escape);
    EXPECT_EQ(game.record().getCurrentStageIndex(), 0);

    game.record().setCoin(1000);
    game.run("click button_skip\nclick button_o");
    EXPECT_EQ(game.state().coins, 0);
    EXPECT_EQ(game.record().getCurrentStageIndex(), 1);
    EXPECT_EQ(game.record().getLastClearStageIndex(), 0);
    // The star taken before the skip does not count.
    EXPECT_EQ(game.record().getStageState(0), 0);

    game.click("button_skip");
    EXPECT_THAT(game.state().dialogs, IsEmpty()) << "the last stage cannot be skipped";
}

}  // namespace
}  // namespace vantor::test
