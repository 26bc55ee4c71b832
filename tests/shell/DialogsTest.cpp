/*
 * Drives the game's dialogs through RootBase and through clicks, typing and key presses, starting
 * in the lobby. The tests attach a frame or show an alert, let frames pass or press Escape, and
 * then read the open dialogs, the node tree, the coins and the items. Together they fix the depth
 * order, what the back key closes, when callbacks run and when coins are paid.
 */
#include "ShellGame.h"
#include "engine/ui/Panel.h"
#include "shell/FrameModalInput.h"
#include "shell/FrameModalReward.h"
#include "shell/FrameModalShop.h"
#include "shell/StringTable.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Dialogs : testing::Test {
    Dialogs() { game.lobby(); }

    std::string message() { return game.node("FrameModalAlert/contents/label_message").text; }

    ShellGame game;
};

TEST_F(Dialogs, StackByDepth) {
    using enum FRAME_NAME;
    RootBase& root = game.root();
    const auto attachedDepth = [&](FRAME_NAME name) {
        return root.AttachFrame(name)->node().at<Panel>().depth;
    };
    // A new dialog goes one above the highest open one: the shop at 10, the reward at 11. Once the
    // reward is gone, 11 is free again for the exit dialog, and attaching the open shop a second
    // time lifts it to 12.
    EXPECT_EQ(attachedDepth(ModalShop), 10);
    EXPECT_EQ(attachedDepth(ModalReward), 11);
    root.DetachFrame(ModalReward);
    EXPECT_EQ(attachedDepth(ModalGameExit), 11);

    root.frame<FrameModalShop>()->onTap(FrameModalShop::itemTab);
    EXPECT_EQ(attachedDepth(ModalShop), 12);
    EXPECT_TRUE(game.node("panel_item").active) << "raising a dialog must not enter it again";
    EXPECT_EQ(root.GetMostTopModal(), root.GetFrame(ModalShop));

    root.GetFrame(ModalGameExit)->Escape();
    EXPECT_THAT(game.dialogs(), ElementsAre("ModalGameExit", "ModalShop"))
        << "it was entered in this very frame";
}

TEST_F(Dialogs, RefusalsAreLoggedAndChangeNothing) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(game.root().DetachFrame(FRAME_NAME::MainLobby), nullptr);
    EXPECT_EQ(game.root().AttachFrame(FRAME_NAME::None), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "DetachFrame: MainType Frame Cannot Detach, Must Use AttachFrame !!!!MainLobby\n"
              "AttachFrame: No Prefabs !!!!None\n");
    EXPECT_TRUE(game.node("FrameMainLobby").active);
}

TEST_F(Dialogs, TheBackKeyClosesOneAtATimeTheAlertAndTheShopFirst) {
    game.root().ShowAlert("Hello");
    game.root().AttachFrame(FRAME_NAME::ModalShop);
    game.root().AttachFrame(FRAME_NAME::ModalReward);
    game.press(Key::Escape);
    EXPECT_THAT(game.dialogs(), ElementsAre("ModalShop", "ModalReward"));
    game.press(Key::Escape);
    EXPECT_THAT(game.dialogs(), ElementsAre("ModalReward"));
    game.press(Key::Escape);
    EXPECT_THAT(game.dialogs(), IsEmpty()) << "the lobby must not see that press";
}

TEST_F(Dialogs, EachAlertLayoutHasItsButtonsAndItsAnswerToTheBackKey) {
    using enum AlertButtonType;
    const struct {
        AlertButtonType type;
        std::string shown, answer;
    } layouts[] = {{OK_CANCEL_COIN, "button_o button_x panel_coin ", "cancel"},
                   {CANCEL_BUTTON, "button_x ", "cancel"},
                   {OK_CANCEL, "button_o button_x ", "cancel"},
                   {OK_REWARD, "button_ok panel_reward ", "confirm"},
                   {OK, "button_ok ", "confirm"},
                   {NO_BUTTON, "", ""}};
    for (const auto& layout : layouts) {
        SCOPED_TRACE(static_cast<int>(layout.type));
        // Both callbacks append, so one that runs twice, or together with the other, fails the
        // comparison as well.
        std::string answer;
        game.root().ShowAlert(
            "Sure?", layout.type, [&] { answer += "confirm"; }, [&] { answer += "cancel"; }, 150);
        Node& alert = *game.findNode("FrameModalAlert");
        std::string shown;
        for (const std::string part : {"button_ok", "button_o", "button_x", "panel_coin", "panel_reward"}) {
            if (alert.search(part)->isActive()) shown += part + " ";
        }
        EXPECT_EQ(shown, layout.shown);
        if (Node* cancel = alert.search("button_x"); cancel->isActive()) {
            EXPECT_EQ(cancel->position().x, layout.type == CANCEL_BUTTON ? 0 : -155);
        }
        // Escape cancels where there is a cancel button and confirms where there is only OK.
        // Without buttons it runs neither callback and leaves the alert open.
        game.press(Key::Escape);
        EXPECT_EQ(answer, layout.answer);
        EXPECT_EQ(alert.isActive(), layout.type == NO_BUTTON);
    }
}

TEST_F(Dialogs, AnAlertsCallbackMayShowTheNextAlert) {
    // The callback owns a text of 100 characters, which common libraries keep on the heap. If
    // showing the next alert destroyed the callback while it runs, the comparison afterwards would
    // read freed memory.
    const auto showNext = [this, text = std::string(100, 'x')] {
        game.root().ShowAlert("Next");
        EXPECT_EQ(text, std::string(100, 'x'));
    };
    game.root().ShowAlert("First", AlertButtonType::OK_CANCEL_COIN, showNext, {}, 150);
    EXPECT_EQ(game.node("panel_coin/label").text, "150");
    game.click("button_o");
    EXPECT_EQ(message(), "Next");
    game.click("button_ok");
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

TEST_F(Dialogs, ATransparentOverlayStaysUnseenAndTakesThePointer) {
    game.root().ShowLoading(true, true);
    game.wait(1s);
    EXPECT_EQ(game.findNode("panel_loading")->at<Panel>().alpha, 0);
    EXPECT_THROW(game.click("button_shop"), DriveError);
}

TEST_F(Dialogs, AFadeInAndOutReportsOnlyAtItsEnd) {
    Node& lobby = *game.findNode("FrameMainLobby");
    game.root().FadeInOutScreen(&lobby, "onClickExit");
    const float& cover = game.findNode("CameraFade")->at<Panel>().alpha;
    ASSERT_TRUE(game.runUntil([&] { return cover == 1; }, 0.6s));
    // At full cover nothing is reported yet. Only when the screen is clear again has the lobby
    // received onClickExit, which opens the exit dialog.
    EXPECT_THAT(game.dialogs(), IsEmpty());
    game.wait(0.6s);
    EXPECT_EQ(cover, 0);
    EXPECT_THAT(game.dialogs(), ElementsAre("ModalGameExit"));
}

TEST_F(Dialogs, TheInputReturnsOnlyAValidTextStartsEmptyAndKeepsTheKeyboard) {
    std::vector<std::string> received;
    const auto ask = [&] {
        game.root().attach<FrameModalInput>()->setData(
            "Name?", [&](const std::string& text) { received.push_back(text); }, 4,
            TextInput::Validation::LettersAndDigits);
    };
    ask();
    game.run("frames 1\ntype old\nframes 1\nclick button_close");
    ask();
    game.click("button_ok");
    // The field is empty, so OK neither answers nor closes. Had "old" survived from the first
    // dialog, it would have been accepted here.
    EXPECT_THAT(game.dialogs(), ElementsAre("ModalInput"));
    // The field keeps the keyboard without another click.
    game.run("type a/맵1b2\nframes 1\nkey press enter");
    // The slash is not allowed and drops out, and the limit of 4 counts characters, not bytes: a,
    // 맵, 1 and b fill it, and the 2 is left off.
    EXPECT_THAT(received, ElementsAre("a맵1b"));
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

TEST_F(Dialogs, ARewardIsPaidOnlyWhenItIsConfirmed) {
    game.user().setCoin(1000);
    game.run("click button_option\nclick button_reward\nclick button_ok");
    game.settle();
    EXPECT_FALSE(game.state().loading);
    EXPECT_EQ(message(), game.get<StringTable>().REWARD_MESSAGE_1);

    auto& dialog = *game.root().frame<FrameModalReward>();
    // None of these is a payable amount; the last exceeds a 32-bit int. Each must raise a message
    // for Escape to close, because the press would otherwise close the reward dialog, which has to
    // be open at the end.
    for (const char* nothing : {"", "-5", "<html>", "99999999999"}) {
        dialog.receivedReward(nothing);
        game.press(Key::Escape);
    }
    dialog.receivedReward("25");
    EXPECT_EQ(game.state().coins, 1000);
    // Escape confirms this message, and only then do the 1000 coins become 1,025.
    game.press(Key::Escape);
    EXPECT_EQ(game.node("label_coin").text, "1,025");
    EXPECT_THAT(game.dialogs(), ElementsAre("ModalReward"));
}

TEST_F(Dialogs, TheShopSellsUpToTheLastCoin) {
    // The first purchase takes 300 of the 599 coins and leaves 299, one short of the second.
    // Further down, exactly 300 coins must be enough and leave 0.
    game.user().setCoin(599);
    game.run("click button_shop\nclick button_item\nclick button_buy_1\nclick button_buy_0");
    EXPECT_EQ(message(), game.get<StringTable>().NOT_ENOUGH_GOLD);
    EXPECT_THAT(game.state().items, ElementsAre(2, 5, 0));
    EXPECT_EQ(game.node("LeftAnchor/panel_userCoin/label_coin").text, "299");
    game.press(Key::Escape);
    EXPECT_TRUE(game.node("panel_gold").active);

    game.user().setCoin(300);
    game.run("click button_item\nclick button_buy_0");
    EXPECT_EQ(game.node("item_0/label_own").text, "5");
    EXPECT_EQ(game.node("contents/panel_userCoin/label_coin").text, "0");
}

TEST_F(Dialogs, TheShopsCloseCallbackRunsOnce) {
    int closings = 0;
    game.root().attach<FrameModalShop>()->setMethod([&] { ++closings; });
    // Escape closes the shop and uses up the callback; the shop opened next through panel_userCoin
    // must close without running it again.
    game.run("key press escape\nclick panel_userCoin\nclick button_close");
    EXPECT_EQ(closings, 1);
    EXPECT_THAT(game.dialogs(), IsEmpty());
}

}  // namespace
}  // namespace vantor::test
