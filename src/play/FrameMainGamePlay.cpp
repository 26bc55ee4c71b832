/*
 * Drives the play screen from entry to exit: it shows the panels that suit the kind of play, then
 * each frame sets the clock's speed, follows item selection and looks after the match or the
 * banner. The play state lives in the game manager, which also holds the pointers to the map and
 * the ball that this screen hands over at the start. Matches take their own branch nearly
 * everywhere, because they cannot be paused. Leaving undoes what play has changed outside the
 * screen, such as the banner, the dialogs and the clock.
 */
#include "play/FrameMainGamePlay.h"

#include "editor/ToolData.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "platform/Device.h"
#include "play/FrameModalGamePause.h"
#include "play/PlayItem.h"
#include "services/MgrAdmob.h"
#include "shell/RootData.h"

namespace vantor {

using enum GAME_PLAY_STATE;

namespace {

/// Guidance comes in two forms, tagged "keys" and "touch". Leaves the one for the player's device.
void hideOtherControls(Node& guidance) {
    // On a desktop `other` is "touch": parts with that tag are switched off, while those tagged
    // "keys" and those without a tag stay as they are.
    const std::string_view other = guidance.engine().get<Device>().isDesktop() ? "touch" : "keys";
    guidance.forEach([other](Node& part) {
        if (part.tag() == other) part.setActive(false);
    });
}

}  // namespace

FrameMainGamePlay::FrameMainGamePlay() {
    offer("checkGamePlayState", &FrameMainGamePlay::checkGamePlayState);
    offer("onClickItem", &FrameMainGamePlay::onClickItem);
    offer("onClickExit", &FrameMainGamePlay::onClickExit);
}

void FrameMainGamePlay::load(const Properties& properties) {
    properties.read("panel_top_leftAnchor", panel_top_leftAnchor);
    properties.read("panel_top_rightAnchor", panel_top_rightAnchor);
    properties.read("panel_top_topAnchor", panel_top_topAnchor);
    properties.read("panel_selection_leftAnchor", panel_selection_leftAnchor);
    properties.read("panel_selection_rightAnchor", panel_selection_rightAnchor);
    properties.read("panel_tutorial_rightAnchor", panel_tutorial_rightAnchor);
}

void FrameMainGamePlay::awake() {
    appliedSize_.take(engine());
    // These paths have to match the names of the nodes in the scene.
    panel_stageSkip = &node().at("panel_top/RightAnchor/panel_stageskip");
    slider_stageSkip = &panel_stageSkip->at<Slider>("slider_duration");
    label_multi_time = &node().at<Label>("panel_top/label_multi_time");
    itemUseFocusObject = &node().at("panel_tutorial/ItemUsefocus");
    hideOtherControls(node().at("panel_tutorial"));
    avoidNotch(engine(), {panel_top_leftAnchor, panel_selection_leftAnchor},
               {panel_top_rightAnchor, panel_top_topAnchor, panel_selection_rightAnchor,
                panel_tutorial_rightAnchor});
}

void FrameMainGamePlay::OnInit(RootBase& root) {
    FrameBase::OnInit(root);
    // `gridMap` and `ball` read these pointers back without a check, so neither may be called
    // before this has run.
    MgrGamePlay& game = gamePlay();
    const Node& gridView = *rootData().m_gridMapView;
    game.gridMapView = &gridView.at("gridMap");
    game.gridMapObjectPool = &gridView.at("gridMapPool");
    game.ballObject = &gridView.at<VantorNew>("gridMap/ball");
}

void FrameMainGamePlay::OnEnter() {
    FrameBase::OnEnter();
    // Taken again, so that a change of size before this entry does not start `OnResetScreen` from
    // the first `update`.
    appliedSize_.take(engine());
    gridMap().setActive(true);
    layOutTopBar();
    if (isMatch()) {
        enterMatch();
    } else {
        startVisit();
    }
}

void FrameMainGamePlay::OnLeave() {
    // The match is left first, while the play state and the stage's objects are still there.
    if (isMatch()) leaveMatch();
    MgrGamePlay& game = gamePlay();
    game.setGamePlayState(NONE);
    game.clearGamePlayObjectArray();
    game.destroyAllPlayEffect();
    gridMap().setActive(false);
    MgrAdmob::instance(engine()).hideBannerTop();
    for (const char* panel : {"panel_startcount", "panel_selection", "panel_tutorial"}) show(panel, false);
    for (const FRAME_NAME dialog :
         {FRAME_NAME::ModalGamePause, FRAME_NAME::ModalGameClear, FRAME_NAME::ModalGameMultiResult}) {
        // These dialogs belong to a stage, and must not stay open over the next screen.
        root().DetachFrame(dialog);
    }
    // `updateTimeScale` may have left the clock at 0 or at the game's own speed, and whatever uses
    // it next would inherit that.
    clock().setTimeScale(1);
    FrameBase::OnLeave();
}

void FrameMainGamePlay::layOutTopBar() {
    const bool isNumbered = gamePlay().isNumberedPlay();
    show("panel_top/RightAnchor/button_item_0", isNumbered);
    show("panel_top/RightAnchor/button_item_1", isNumbered);
    panel_stageSkip->setActive(isNumbered);
    // Only a numbered stage pauses; anywhere else the button leaves.
    node()
        .at<Sprite>("panel_top/RightAnchor/button_exit/icon")
        .setSprite(isNumbered ? "icon_pause" : "icon_close");

    show("panel_top/sprite_background", !isMatch());
    show("panel_top/LeftTopAnchor/panel_my_info", isMatch());
    show("panel_top/RightTopAnchor/panel_other_info", isMatch());
    label_multi_time->node().setActive(isMatch());
    gridMap().at("ball/flag").setActive(isMatch());
    updateItemState();
}

void FrameMainGamePlay::update() {
    // The routine lays the stage out for the new size; the rest of this frame goes on as usual.
    if (appliedSize_.isStale(engine())) start(OnResetScreen());
    updateTimeScale();
    checkItemSelection();
    if (isMatch()) {
        updateMatch();
    } else {
        updateBanner();
    }
    if (wasBackKeyPressed()) onExit();
}

void FrameMainGamePlay::updateTimeScale() {
    const FrameBase* dialog = root().m_activatedModal ? root().GetMostTopModal() : nullptr;
    const GAME_PLAY_STATE state = gamePlay().getGamePlayState();
    // The dialog for a cleared stage is the one that lets time run on. Any other on top stops it,
    // as do a pause, the placing of an item and a full-screen ad.
    const bool isHeld = (dialog && dialog->GetFrameName() != FRAME_NAME::ModalGameClear) || state == PAUSE ||
                        isPlacing(state) || MgrAdmob::instance(engine()).isInterstitialActive();
    // The opponent waits for nobody.
    if (isMatch()) {
        clock().setTimeScale(1);
    } else {
        clock().setTimeScale(isHeld ? 0 : gamePlay().timeScale);
    }
}

void FrameMainGamePlay::updateBanner() {
    MgrAdmob& ads = MgrAdmob::instance(engine());
    const bool hasDialog = root().m_activatedModal;
    // Both branches compare with the banner's present state, so it is switched when a dialog opens
    // or closes and not in every frame.
    if (hasDialog && ads.isBannerTopActive()) {
        gamePlay().destroyAllPlayEffect();
        ads.hideBannerTop();
    } else if (!hasDialog && !ads.isBannerTopActive()) {
        ads.showBannerTop();
    }
}

void FrameMainGamePlay::onExit() {
    playFX("sn2");
    const GAME_PLAY_TYPE type = gamePlay().getGamePlayType();
    const GAME_PLAY_STATE state = gamePlay().getGamePlayState();
    // An error alert may have taken the place of the question that leads on from a cleared user map.
    const bool isStranded = type == GAME_PLAY_TYPE::PLAYER_MAP_PLAY && state == NONE;
    // In other states, such as `PAUSE`, a press only plays the sound. A second press therefore
    // does not open a second pause dialog.
    if (state != PLAY && state != DEAD && !isPlacing(state) && !isStranded) return;

    switch (type) {
    case GAME_PLAY_TYPE::NORMAL_PLAY:
    case GAME_PLAY_TYPE::TUTORIAL_PLAY: pause(); break;
    case GAME_PLAY_TYPE::TOOL_PLAY:
        // Without a chosen tool there is no editor to go back to, and the play goes on.
        if (ToolData::instance(engine()).currentToolType == TOOL_TYPE::NONE) break;
        root().AttachFrame(FRAME_NAME::MainGameTool);
        break;
    case GAME_PLAY_TYPE::PLAYER_MAP_PLAY: root().AttachFrame(FRAME_NAME::MainPlayerMaps); break;
    case GAME_PLAY_TYPE::MULTI_PLAY: askToLeaveMatch(); break;
    case GAME_PLAY_TYPE::NONE: break;
    }
}

void FrameMainGamePlay::pause() {
    // Read before `PAUSE` overwrites it. It may be `PLAY`, `DEAD` or a placing state, and resuming
    // has to bring back that same one.
    const GAME_PLAY_STATE interrupted = gamePlay().getGamePlayState();
    gamePlay().setGamePlayState(PAUSE);
    if (auto* dialog = root().attach<FrameModalGamePause>()) {
        // The first action starts the visit over, the second resumes it.
        dialog->setData([this] { startVisit(); },
                        [this, interrupted] { gamePlay().setGamePlayState(interrupted); });
    }
}

void FrameMainGamePlay::gotoLobby() {
    root().AttachFrame(FRAME_NAME::MainLobby);
}

void FrameMainGamePlay::gotoLobbyAfterAdmob() {
    // The way to the lobby goes on in the callback, not after this call.
    MgrAdmob::instance(engine()).showInterstitial(0s, false, [this] { OnLobbyAfterAdmob(); });
}

void FrameMainGamePlay::gotoRetryAfterAdmob() {
    // What belongs to the visit is reset before the ad. The callback then only has to start an
    // attempt in `READY`.
    initialize();
    MgrAdmob::instance(engine()).showInterstitial(0s, false, [this] { OnRetryAfterAdmob(); });
}

void FrameMainGamePlay::show(std::string_view path, bool isShown) const {
    node().at(path).setActive(isShown);
}

Node& FrameMainGamePlay::gridMap() const {
    return *gamePlay().gridMapView;
}

VantorNew& FrameMainGamePlay::ball() const {
    return *gamePlay().ballObject;
}

}  // namespace vantor
