#include "shell/FrameModalReward.h"

#include "common/Text.h"
#include "editor/ServerProcess.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "platform/Settings.h"
#include "shell/RootBase.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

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
        root().ShowLoading(true);
        ServerProcess::instance(engine()).sendQuarvelReward(
            [this](const std::string& result) { receivedReward(result); });
    } else if (go.name() == "button_close") {
        detach();
    }
}

void FrameModalReward::receivedReward(std::string_view result) {
    root().ShowLoading(false);
    const int reward = parseInt(result).value_or(0);
    if (reward <= 0) {
        root().ShowAlert(strings().REWARD_MESSAGE_1);
        return;
    }
    const auto collect = [this, reward] {
        userData().addCoin(reward);
        root().Notify(NOTIFICATION_TYPE::UPDATE_USER_INFO);
    };
    root().ShowAlert(strings().REWARD_MESSAGE_0, AlertButtonType::OK_REWARD, collect, {}, reward);
}

}  // namespace vantor
