/*
 * Drives the main scene. awake() publishes this root, the camera and the grid view in the shared
 * root data, and started() hides the frames, builds the play pool and opens the lobby, with at
 * most one promotion dialog over it. From then on update() tracks whether a modal is open, routes
 * the back key and looks for failed saves, while Notify passes data changes on to the frame that
 * shows them.
 */
#include "shell/RootGame.h"

#include <fmt/format.h>

#include "editor/ToolData.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/SecurePreferences.h"
#include "play/FrameMainGamePlay.h"
#include "services/QuarvelData.h"
#include "shell/FrameMainLobby.h"
#include "shell/FrameModalAlert.h"
#include "shell/FrameModalShop.h"
#include "shell/GameDebug.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

void RootGame::awake() {
    RootData& data = rootData();
    data.m_root = this;
    data.m_camera = &cameraNode().at<Camera>();
    // The size comes from the shared root data, so the camera takes over whatever value is held
    // there.
    data.m_camera->orthographicSize = data.m_orthographicSize;
    data.m_gridMapView = &node().at("GamePlayGridMap");
    data.m_gridMapView->at("gridMap").setActive(false);
    SetLoading(cameraNode().at("panel_loading"));
    SetMultiPlayCancelButton(cameraNode().at("MultiPlayCancelPanelIOS"));
}

void RootGame::started() {
    for (std::size_t i = 0; i < node().childCount(); ++i) {
        // Frames are switched off before the lobby is attached. Children without a FrameBase, such
        // as plain scenery nodes, keep their state.
        if (node().child(i).get<FrameBase>()) node().child(i).setActive(false);
    }
    rootData().initData();
    gamePlay().generateGamePlayPool();
    AttachFrame(FRAME_NAME::MainLobby);

    const QuarvelData& promotion = QuarvelData::instance(engine());
    // The more-games dialog has priority; the cross-game one is considered only when the first is
    // refused.
    if (promotion.CanShowMoreGames(true)) {
        AttachFrame(FRAME_NAME::ModalMoreGames);
    } else if (promotion.CanShowCrossGame()) {
        AttachFrame(FRAME_NAME::ModalCrossGame);
    }
}

void RootGame::update() {
    // Taken before the back key is handled, so a modal closed by that key still counts as active
    // until the next update.
    m_activatedModal = GetMostTopModal() != nullptr;
    if (input().wasPressed(Key::Escape)) routeBackKey();
    warnOfFailedSave();
    if (GameDebug::instance(engine()).CHEET_OPEN_STAGE) showDebugOverlay();
}

void RootGame::routeBackKey() {
    // One press reaches at most one dialog. An open alert comes first and the shop second, even if
    // another modal is topmost, because they are closed through their own handlers instead of
    // Escape(). With nothing open the press has no effect here.
    if (auto* alert = frame<FrameModalAlert>(); alert && alert->IsActive()) {
        alert->OnCloseBackKey();
    } else if (auto* shop = frame<FrameModalShop>(); shop && shop->IsActive()) {
        shop->onClickClose();
    } else if (FrameBase* top = GetMostTopModal()) {
        top->Escape();
    }
}

void RootGame::warnOfFailedSave() {
    bool& told = rootData().m_toldOfFailedSave;
    const bool hasFailed =
        engine().get<Preferences>().lastSaveFailed() || engine().get<SecurePreferences>().lastSaveFailed();
    // These early returns leave the flag unset, so a failure that comes at a bad moment is tested
    // again on the next update.
    if (told || !hasFailed || isShowing(FRAME_NAME::ModalAlert) || IsLoadingActive()) return;
    const auto* play = frame<FrameMainGamePlay>();
    if (play && play->IsActive() && gamePlay().getGamePlayType() == GAME_PLAY_TYPE::MULTI_PLAY) return;
    // The flag lives in the root data, not in this object, and is set through the reference.
    told = true;
    ShowAlert(strings().SAVE_FAILED_MESSAGE);
}

void RootGame::Notify(NOTIFICATION_TYPE type, const std::any&, const std::any&) {
    using enum NOTIFICATION_TYPE;
    // Either frame may be null, and then its notification is dropped. Types not tested below do
    // nothing, and the two values are not used.
    auto* lobby = frame<FrameMainLobby>();
    auto* play = frame<FrameMainGamePlay>();
    if (type == UPDATE_USER_INFO && lobby) lobby->updateUserInfo();
    if (type == UPDATE_ITEM_INFO && play) play->updateItemState();
    if (type == UPDATE_MULTI_OTHER_PLAYER_INFO && play) play->updateMultiOtherPlayerInfo();
}

void RootGame::showDebugOverlay() const {
    Node& overlay = cameraNode().at("panel_debug");
    overlay.setActive(true);
    // The text is rebuilt on each update while the debug flag is set, so it follows changes to the
    // time scale and the log string.
    overlay.at<Label>("label").setText(
        fmt::format("[ver.{}{}] [time scale x {}] [locale:{} lan:{}] // {}", GameDebug::VERSION,
                    ToolData::instance(engine()).isDeveloper() ? "_dev" : "", clock().timeScale(),
                    userData().mLocale, userData().mLanguage, rootData().logStr));
}

}  // namespace vantor
