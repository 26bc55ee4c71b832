/*
 * Carries coins from the reward server's reply to the player's purse in two steps. A reply is
 * first held in the player's record, then `offerRewardDue` reads the record and shows an alert,
 * and only its confirmation collects the coins. Timely and late replies share this path and differ
 * in when they may show the alert.
 */
#include "shell/FrameModalReward.h"

#include <algorithm>

#include "common/Text.h"
#include "editor/ServerProcess.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "platform/Settings.h"
#include "shell/RootBase.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

/// What the reward server's reply grants; nothing when it is not a number.
int coinsIn(std::string_view reply) {
    // "30" gives 30, while "abc" and "-5" both give 0, so a reply can't lower what is held.
    return std::max(parseInt(reply).value_or(0), 0);
}

}  // namespace

FrameModalReward::FrameModalReward() {
    offer("onClickButton", &FrameModalReward::onClickButton);
}

void FrameModalReward::OnEnter() {
    FrameBase::OnEnter();
    node().at<Label>("contents/label_title").setText(strings().REWARD_CONTACT_TITLE);
    node()
        .at<Label>("contents/label_message")
        .setText(
            replaceAll(strings().REWARD_CONTACT_MESSAGE, "{0}", engine().get<Settings>().supportAddress));
}

void FrameModalReward::onClickButton(Node& go) {
    playFX("sn1");
    if (go.name() == "button_ok") {
        // Only `receivedReward` lowers this again; the late path leaves the loading display alone.
        root().ShowLoading(true);
        ServerProcess::instance(engine()).sendQuarvelReward(
            [this](const std::string& result) { receivedReward(result); },
            [this](const std::string& result) { receivedLateReward(result); });
    } else if (go.name() == "button_close") {
        detach();
    }
}

void FrameModalReward::receivedReward(std::string_view result) {
    root().ShowLoading(false);
    userData().holdReward(coinsIn(result));
    // Looks at the record and not at this reply, so coins still held from before are offered even
    // when the reply brings none.
    if (!offerRewardDue(*this)) root().ShowAlert(strings().REWARD_MESSAGE_1);
}

void FrameModalReward::receivedLateReward(std::string_view result) {
    userData().holdReward(coinsIn(result));
    // Anywhere else an alert could interrupt a stage, or take the place of another one; the lobby offers the
    // coins when it is entered next.
    const FrameBase* screen = root().GetActiveMainFrame();
    if (screen && screen->GetFrameName() == FRAME_NAME::MainLobby &&
        !root().isShowing(FRAME_NAME::ModalAlert))
        offerRewardDue(*this);
}

bool offerRewardDue(const GameComponent& from) {
    const std::int64_t due = from.userData().getRewardDue();
    if (due <= 0) return false;
    RootBase& root = from.root();
    // Takes the amount by value, so that exactly the coins shown are collected, even if a later
    // reply adds to the record meanwhile. It holds nothing of `from`, which may be gone by then.
    const auto collect = [&user = from.userData(), &root, due] {
        user.collectReward(due);
        root.Notify(NOTIFICATION_TYPE::UPDATE_USER_INFO);
    };
    root.ShowAlert(from.strings().REWARD_MESSAGE_0, AlertButtonType::OK_REWARD, collect, {}, due);
    return true;
}

}  // namespace vantor
