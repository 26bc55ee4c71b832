/*
 * Runs the pause dialog and the banner ad beside its box. The banner is shown on entering, fitted
 * to the free space on update and hidden on leaving. Continue and retry call the actions from
 * setData and close the dialog, while the menu button goes through an ad and a short wait to the
 * lobby. From that press on, isLeaving_ blocks further clicks and Escape until the dialog detaches
 * itself.
 */
#include "play/FrameModalGamePause.h"

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/ui/Sprite.h"
#include "services/MgrAdmob.h"
#include "shell/RootData.h"

namespace vantor {
namespace {

constexpr Seconds lobbyDelay = 0.5s;
/// Between the box and the banner beside it.
constexpr float bannerGap = 24;

}  // namespace

FrameModalGamePause::FrameModalGamePause() {
    offer("onClickButton", &FrameModalGamePause::onClickButton);
}

void FrameModalGamePause::OnEnter() {
    FrameBase::OnEnter();
    isLeaving_ = false;
    MgrAdmob::instance(engine()).showBannerLeft();
    showSoundState();
}

void FrameModalGamePause::OnLeave() {
    FrameBase::OnLeave();
    MgrAdmob::instance(engine()).hideBannerLeft();
}

void FrameModalGamePause::update() {
    // The box stands in the middle, so on a narrow screen the banner shrinks to keep beside it.
    if (const Camera* camera = Camera::current(engine())) {
        // Half of what the box leaves free, less the gap: a view 1280 wide and a box of 600 give
        // (1280 - 600) / 2 - 24 = 316.
        const Vec2 view = camera->viewSize();
        const float boxWidth = node().at<Sprite>("contents/box").bounds().size().x;
        MgrAdmob::instance(engine()).fitBannerLeft({(view.x - boxWidth) / 2 - bannerGap, view.y});
    }
}

void FrameModalGamePause::Escape() {
    if (isLeaving_) return;
    callback_continue();
    detach();
}

void FrameModalGamePause::setData(Action _retry, Action _continue) {
    callback_retry = std::move(_retry);
    callback_continue = std::move(_continue);
}

void FrameModalGamePause::onClickButton(Node& obj) {
    if (isLeaving_) return;
    const std::string& name = obj.name();
    if (name == "button_sound_on" || name == "button_sound_off") {
        // Each button shows the present state and switches to the other, so pressing the "off"
        // button turns the sound on.
        rootData().setSoundState(name == "button_sound_off");
        showSoundState();
    } else if (name == "button_menu") {
        isLeaving_ = true;
        root().ShowLoading(true);
        // The lobby is opened from the ad's callback, not here, so the loading overlay stays up in
        // between.
        MgrAdmob::instance(engine()).showInterstitial(0s, true, [this] { GotoMainLobby(); });
    } else if (name == "button_retry") {
        callback_retry();
        detach();
        MgrAdmob::instance(engine()).showInterstitial(0s, true);
    } else if (name == "button_continue") {
        Escape();
    } else {
        return;
    }
    playFX("sn1");
}

void FrameModalGamePause::showSoundState() {
    node().at("button_sound_on").setActive(rootData().m_onSound);
    node().at("button_sound_off").setActive(!rootData().m_onSound);
}

void FrameModalGamePause::GotoMainLobby() {
    start(GoMainLobby());
}

Routine FrameModalGamePause::GoMainLobby() {
    // Counted in real time, because the stage beneath is paused.
    co_await realTime(lobbyDelay);
    root().ShowLoading(false);
    root().AttachFrame(FRAME_NAME::MainLobby);
    detach();
}

}  // namespace vantor
