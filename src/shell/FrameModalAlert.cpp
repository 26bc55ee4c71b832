/*
 * One dialog serves every kind of alert. SetData chooses the buttons, coins and positions for a
 * button type, SetMethod stores what to do on confirm and cancel, and answer closes the dialog
 * before it runs a callback.
 */
#include "shell/FrameModalAlert.h"

#include "engine/Node.h"
#include "engine/ui/Label.h"

namespace vantor {
namespace {

constexpr Vec2 messageOverReward{0, 40};
constexpr Vec2 pairedConfirm{155, -255};
constexpr Vec2 pairedCancel{-155, -255};

}  // namespace

FrameModalAlert::FrameModalAlert() {
    offer("OnOK", &FrameModalAlert::OnOK);
    offer("OnCancel", &FrameModalAlert::OnCancel);
}

void FrameModalAlert::SetData(std::string_view message, AlertButtonType buttonType, std::int64_t coin) {
    using enum AlertButtonType;
    const Node& contents = node().at("contents");
    const bool isPair = buttonType == OK_CANCEL || buttonType == OK_CANCEL_COIN;

    contents.at<Label>("label_message").setText(message);
    // A reward panel needs room below the text, so the message moves up by 40; other types put it
    // back to the centre.
    contents.at("label_message").setPosition(buttonType == OK_REWARD ? messageOverReward : Vec2{});

    contents.at("button_ok").setActive(buttonType == OK || buttonType == OK_REWARD);
    contents.at("button_o").setActive(isPair);
    contents.at("button_o").setPosition(pairedConfirm);
    contents.at("button_x").setActive(isPair || buttonType == CANCEL_BUTTON);
    // Beside the confirm button it stands at x = -155; alone, as with CANCEL_BUTTON, it moves to x
    // = 0 at the same height.
    contents.at("button_x").setPosition({isPair ? pairedCancel.x : 0, pairedCancel.y});

    const auto showCoins = [coin](Node& panel, bool shows) {
        panel.setActive(shows);
        panel.at<Label>("label").setText(std::to_string(coin));
    };
    showCoins(contents.at("panel_reward"), buttonType == OK_REWARD);
    showCoins(contents.at("button_o/panel_coin"), buttonType == OK_CANCEL_COIN);
    // The price takes the place of the button's word.
    contents.at("button_o/label").setActive(buttonType != OK_CANCEL_COIN);
}

void FrameModalAlert::SetMethod(Action confirm, Action cancel) {
    m_confirm = std::move(confirm);
    m_cancel = std::move(cancel);
}

void FrameModalAlert::OnCloseBackKey() {
    // Cancel comes first, so the back key never confirms a question that can be refused. It
    // confirms only when button_ok is the button on show.
    if (node().at("contents/button_x").isActiveSelf()) {
        OnCancel();
    } else if (node().at("contents/button_ok").isActiveSelf()) {
        OnOK();
    }
}

void FrameModalAlert::answer(std::string_view sound, Action callback) {
    // The dialog closes before the callback runs, so a callback may open the next alert without
    // this call closing it again. The callback is held by value and survives a SetMethod made
    // while it runs.
    detach();
    playFX(sound);
    if (callback) callback();
}

}  // namespace vantor
