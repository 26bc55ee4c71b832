/*
 * Drives the lobby screen of a whole running game and checks what a player would see: nodes,
 * sprites, dialogs, sounds, opened links. A test usually reaches the lobby first, then changes
 * records or presses something, and reads the result from the game's state or its node tree. The
 * lobby is attached anew through the helper below when changed records have to show up. Stage
 * nodes are named from 1, while the records behind them count from 0.
 */
#include "ShellGame.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Attaches the lobby frame anew in the running game, so that it is built from records changed
// since the last entry. Checks made afterwards see it 1.5 s of game time later.
void enterAgain(ShellGame& game) {
    game.root().AttachFrame(FRAME_NAME::MainLobby);
    game.wait(1.5s);
}

/// The first stage of the page in the middle of the screen.
int centredStage(ShellGame& game) {
    // A page holds 20 stages, so the probes are stage_1, stage_21, stage_41 and so on until a name
    // is missing. The parent of a stage is its page, and the one within 1 unit of x = 0 is
    // centred. 0 means that no page is.
    for (int number = 1; const Node* stage = game.findNode("stage_" + std::to_string(number)); number += 20) {
        if (std::abs(stage->parent()->sceneTransform().position.x) < 1) return number;
    }
    return 0;
}

TEST(Lobby, PaysAttendanceOnceADayInACycleOfSeven) {
    ShellGame game;
    game.lobby();
    EXPECT_EQ(game.state().coins, 400);
    enterAgain(game);
    EXPECT_THAT(game.dialogs(), IsEmpty());

    // The record starts with 300 coins, and the first entry already paid 100. The seventh grant
    // pays 500 (900 to 1400), and the eighth begins a new cycle with 100. A gap of 17 days still
    // counts as one attendance and does not break the cycle.
    for (const int coins : {500, 600, 700, 800, 900, 1400, 1500, 1600}) {
        // The way leads over the ends of months.
        game.passDays(17);
        enterAgain(game);
        EXPECT_EQ(game.state().coins, coins);
        game.click("button_ok");
    }
    game.root().AttachFrame(FRAME_NAME::ModalAttend);
    // Nine grants were paid, with indices 0 to 8, and 8 % 7 = 1. So check 1 of the second cycle is
    // set and check 2 is not yet.
    EXPECT_TRUE(game.node("sprite_check_1").active);
    EXPECT_FALSE(game.node("sprite_check_2").active);
}

TEST(Lobby, StageButtonsShowTheRecordAndOnlyOpenOnesPlay) {
    ShellGame game;
    game.putStages(41);
    game.lobby();
    // Index 0 is stage_1, here with two stars, and index 1 is stage_2, cleared with none. The last
    // cleared index 1 makes index 2, which is stage_3, the one that is open but not cleared.
    game.user().setStageState(0, 2);
    game.user().setStageState(1, 0);
    game.user().setLastClearStageIndex(1);
    enterAgain(game);

    const std::pair<const char*, const char*> sprites[] = {{"stage_1/sprite_star_1", "ui_result_star_on"},
                                                           {"stage_1/sprite_star_2", "ui_result_start_off"},
                                                           {"stage_2/sprite_background", "stage_clear0"},
                                                           {"stage_3/sprite_background", "stage_unlock"},
                                                           {"stage_4/sprite_background", "stage_lock"}};
    for (const auto& [path, sprite] : sprites) EXPECT_EQ(game.node(path).sprite, sprite) << path;
    // Three stars can be won on each of the 41 stages, which makes 123.
    EXPECT_EQ(game.node("label_star").text, "2/123");
    EXPECT_TRUE(game.node("stage_41").active);
    // The third page has a single stage, so the next button on it is hidden.
    EXPECT_FALSE(game.findNode("stage_41")->parent()->child(1).isActive());

    game.click("stage_4");
    EXPECT_EQ(game.state().screen, "MainLobby");
    game.click("stage_3");
    EXPECT_EQ(game.user().getCurrentStageIndex(), 2);
    EXPECT_EQ(game.state().screen, "MainGamePlay");
    EXPECT_EQ(game.state().playType, "NORMAL_PLAY");
}

TEST(Lobby, CentresThePageOfTheNextStageToPlay) {
    ShellGame game;
    game.putStages(40);
    game.lobby();
    // With 40 stages there are two pages. A cleared index moves on by one: 19 becomes 20, which is
    // stage_21 on the second page. Results outside the table stay on the first or last page, also
    // for INT_MAX, where adding one would overflow. All cases share one game, so the uncleared 19
    // has to come before the cleared one.
    const struct {
        int current;
        bool isCleared;
        int centred;
    } cases[] = {{19, false, 1}, {19, true, 21}, {-7, false, 1},
                 {39, true, 21}, {3, true, 1},   {INT_MAX, true, 21}};
    for (const auto& each : cases) {
        game.user().setCurrentStageIndex(each.current);
        if (each.isCleared) game.user().setStageState(each.current, 0);
        enterAgain(game);
        EXPECT_EQ(centredStage(game), each.centred) << each.current;
    }
}

TEST(Lobby, PagesTurnByDragAndWheelAndDimOnlyAtRest) {
    ShellGame game;
    game.putStages(60);
    game.lobby();
    const auto alphaOfSecondPage = [&] {
        return game.findNode("stage_21/sprite_background")->at<Sprite>().color.a;
    };
    EXPECT_EQ(alphaOfSecondPage(), 0.5f);

    // The drag begins on the open stage 1, and must not play it.
    game.run("pointer down 380 200\nframes 1\npointer move 200 200\nframes 2");
    // While the pages move, the neighbour is fully opaque; at rest it goes back to 0.5.
    EXPECT_EQ(alphaOfSecondPage(), 1);
    game.run("pointer move 0 200\nframes 1\npointer up 0 200\nwait 1.5");
    EXPECT_EQ(centredStage(game), 21);

    game.movePointer({640, 360});
    game.engine().input().reportWheel(-1);
    game.wait(1.5s);
    EXPECT_EQ(centredStage(game), 41);
    EXPECT_EQ(alphaOfSecondPage(), 0.5f);
}

TEST(Lobby, TheBackKeyClosesASidePanelAndThenAsksToQuit) {
    ShellGame game({.device = DeviceKind::Phone});
    game.run("lobby\nclick button_gameCenter\nclick button_option");
    EXPECT_FALSE(game.node("panel_gameCenter").active);
    game.press(Key::Escape);
    EXPECT_FALSE(game.node("panel_option").active);
    EXPECT_THAT(game.dialogs(), IsEmpty());

    // The back key does nothing while the loading screen is up, so no quit dialog may appear.
    game.root().ShowLoading(true);
    game.press(Key::Escape);
    EXPECT_THAT(game.dialogs(), IsEmpty());
    game.root().ShowLoading(false);

    game.run("key press escape\nclick button_x");
    EXPECT_FALSE(game.engine().isQuitting());
    game.run("click button_exit\nclick button_o");
    EXPECT_TRUE(game.engine().isQuitting());
}

TEST(Lobby, TheSoundSwitchIsKept) {
    ShellGame game;
    game.run("lobby\nclick button_option\nclick button_sound_on");
    // Both clicks are heard, since the sound is still on when the switch is pressed.
    EXPECT_THAT(game.state().sounds, ElementsAre("sn1", "sn1"));
    game.restart();
    game.run("click button_option\nclick button_sound_off");
    // The silent click on the options button shows that the setting outlived the restart.
    // Switching the sound back on makes no sound itself; the next click does.
    EXPECT_THAT(game.state().sounds, IsEmpty());
    game.click("button_option");
    EXPECT_THAT(game.state().sounds, ElementsAre("sn1"));
}

TEST(Lobby, LinksOpenWhenTheyAreSetAndTheCommunityButtonsAlternate) {
    ShellGame game({.store = "https://store.example",
                    .communityPage = "https://forum.example",
                    .helpSite = "https://help.example"});
    game.run("lobby\nclick button_facebook\nclick button_option\nclick button_review\nclick button_help");
    EXPECT_THAT(
        game.openedLinks,
        ElementsAre("https://forum.example", "https://store.example/store/apps/details?id=org.example.vantor",
                    "https://help.example/hc/en-us"));
    enterAgain(game);
    EXPECT_FALSE(game.node("button_facebook").active);
    EXPECT_TRUE(game.node("button_youtube").active);
    // No address was given for this button, so it takes its turn but cannot be pressed.
    EXPECT_FALSE(game.findNode("button_youtube")->at<Button>().isUsable());
}

}  // namespace
}  // namespace vantor::test
