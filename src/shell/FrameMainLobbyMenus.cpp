/*
 * Decides which lobby buttons show and can be used, and turns clicks into dialogs, service calls,
 * links and settings. prepareMenus sets everything up on each entry; after that the click handlers
 * choose by the name of the clicked node. These names must match the template: a renamed button
 * would still play its sound but do nothing else. Most branches that lead away call hideSidePanel
 * first, which closes both panels and removes the banner with them.
 */
#include "common/Text.h"
#include "editor/ToolData.h"
#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Device.h"
#include "services/GDPRController.h"
#include "services/MgrAdmob.h"
#include "services/MgrGPG.h"
#include "services/MgrNative.h"
#include "services/PlatformToolsManager.h"
#include "services/QuarvelData.h"
#include "shell/FrameMainLobby.h"
#include "shell/GameDefine.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

// Sets each button both ways, since the lobby is entered many times and may hold the state of an
// earlier visit.
void FrameMainLobby::prepareMenus() {
    const bool isDesktop = engine().get<Device>().isDesktop();
    optionGrid_->at("button_share").setActive(!isDesktop);
    node().at("RightAnchor/button_exit").setActive(!isDesktop);
    // A desktop has no game-center panel, so what that leads to stands in the menu itself.
    menu_->at("button_gameCenter").setActive(!isDesktop);
    menu_->at("button_archievement").setActive(isDesktop);
    menu_->at("button_ranking").setActive(isDesktop);
    // No opponent could reach the server that runs inside the game.
    menu_->at("button_multiplay").setActive(!engine().get<Settings>().server.empty());
    node().at("RightAnchor/panel_menu_1/button_multiplay").setActive(false);

    const MgrNative& native = MgrNative::instance(engine());
    optionGrid_->at<Button>("button_share").setUsable(native.canShare());
    // A button can be used only if the browser can open its link.
    for (const char* link : {"button_facebook", "button_youtube", "button_review", "button_help"}) {
        for (const Node* holder : {menu_, optionGrid_}) {
            // Here find is used and not at, so a holder without this button is simply passed over.
            if (Node* button = holder->find(link))
                button->at<Button>().setUsable(native.canStartBrowser(linkOf(link)));
        }
    }

    // Without a network the button still has that to tell.
    node()
        .at<Button>("RightAnchor/panel_menu_1/button_moreGames")
        .setUsable(QuarvelData::instance(engine()).mayShowBoard() ||
                   !engine().get<Device>().isNetworkReachable());

    optionGrid_->at<Label>("button_reward/label").setText(userData().CSUUID);
    panel_option->at<Label>("panel_menu/contents/VersionLabel")
        .setText("VER." + platformTools().clientVersion + " " + platformTools().clientVersionCode);

    // Each entry starts with both panels closed and no banner.
    hideSidePanel();
    updateCommunityView();
    updateSoundView();
}

// Exactly one of the two buttons shows in each holder. The grid is laid out again to close the gap
// of the hidden one. Call this after each change of m_isFacebookCommunity.
void FrameMainLobby::updateCommunityView() {
    for (const Node* holder : {menu_, optionGrid_}) {
        holder->at("button_facebook").setActive(rootData().m_isFacebookCommunity);
        holder->at("button_youtube").setActive(!rootData().m_isFacebookCommunity);
        holder->at<Grid>().reposition();
    }
}

// Shows the button of the present state and hides the other, so it has to follow each change of
// the sound state.
void FrameMainLobby::updateSoundView() {
    optionGrid_->at("button_sound_on").setActive(rootData().m_onSound);
    optionGrid_->at("button_sound_off").setActive(!rootData().m_onSound);
    optionGrid_->at<Grid>().reposition();
}

// The side panels

void FrameMainLobby::hideSidePanel() {
    panel_gameCenter->setActive(false);
    panel_option->setActive(false);
    MgrAdmob::instance(engine()).DestroyBannerRight();
}

void FrameMainLobby::toggleSidePanel(Node& panel) {
    // Read before hideSidePanel, which clears it. Otherwise a second click would open the panel
    // again instead of closing it.
    const bool wasShown = panel.isActive();
    // This also closes the other panel, so the two are never open together through this method.
    hideSidePanel();
    panel.setActive(!wasShown);
}

void FrameMainLobby::onClickCloseSlidePanel() {
    playFX("sn2");
    hideSidePanel();
}

void FrameMainLobby::openGameCenter() {
    toggleSidePanel(*panel_gameCenter);
    // The click closed the panel, and hideSidePanel has already taken the banner away.
    if (!panel_gameCenter->isActive()) return;
    MgrAdmob::instance(engine()).showBannerRight();
    showSignedIn(gameService(engine()).Authenticated());
    // These match buttons are hidden whenever the panel opens; button_multiplay in the menu starts
    // a match instead.
    for (const char* match : {"button_multiplayer", "button_invitefriends", "button_invitations"}) {
        panel_gameCenter->at("panel_menu/contents").at(match).setActive(false);
    }
}

// Shows one of the two buttons: sign in for a signed-out player, sign out for a signed-in one.
void FrameMainLobby::showSignedIn(bool isSignedIn) {
    panel_gameCenter->at("panel_menu/contents/button_signin").setActive(!isSignedIn);
    panel_gameCenter->at("panel_menu/contents/button_signout").setActive(isSignedIn);
}

// The buttons

void FrameMainLobby::onClickMenus(Node& obj) {
    playFX("sn1");
    const std::string& name = obj.name();
    if (name == "button_shop" || name == "panel_userCoin") {
        hideSidePanel();
        // The coin counter opens the shop as well, just as the shop button does.
        root().AttachFrame(FRAME_NAME::ModalShop);
    } else if (name == "button_mapEditor") {
        openMaps();
    } else if (name == "button_multiplay") {
        hideSidePanel();
        gameService(engine()).QuickGame();
    } else if (name == "button_gameCenter") {
        openGameCenter();
    } else if (name == "button_archievement") {
        hideSidePanel();
        gameService(engine()).ShowAchievementsUI();
    } else if (name == "button_ranking") {
        hideSidePanel();
        gameService(engine()).ShowLeaderboardUI();
    } else if (name == "button_moreGames") {
        openMoreGames();
    } else if (name == "button_facebook" || name == "button_youtube") {
        openLink(name);
    } else if (name == "button_option") {
        // A second click on the same button closes the panel, so hideSidePanel is not called here.
        toggleSidePanel(*panel_option);
    }
}

void FrameMainLobby::onClickOptionMenus(Node& obj) {
    playFX("sn1");
    const std::string& name = obj.name();
    if (name == "button_sound_on" || name == "button_sound_off") {
        // Each shows the state that it ends.
        rootData().setSoundState(name == "button_sound_off");
        updateSoundView();
    } else if (name == "button_facebook" || name == "button_youtube" || name == "button_help") {
        openLink(name);
    } else if (name == "button_reward") {
        root().AttachFrame(FRAME_NAME::ModalReward);
    } else if (name == "button_review") {
        // The review page opens through goMarket and not openLink, so the option panel stays open
        // behind it.
        rootData().goMarket();
    } else if (name == "button_share") {
        MgrNative::instance(engine()).showShareVia();
    } else if (name == "button_push_on" || name == "button_push_off") {
        // Unlike the sound pair, each of these names the state that it sets: button_push_on passes
        // true.
        rootData().setPushstate(name == "button_push_on");
    }
}

void FrameMainLobby::onClickGameCenterMenus(Node& obj) {
    playFX("sn1");
    const std::string& name = obj.name();
    if (name == "button_multiplayer" || name == "button_invitefriends") {
        hideSidePanel();
        gameService(engine()).QuickGame();
    } else if (name == "button_achievements") {
        hideSidePanel();
        gameService(engine()).ShowAchievementsUI();
    } else if (name == "button_leaderboards") {
        hideSidePanel();
        gameService(engine()).ShowLeaderboardUI();
    } else if (name == "button_signin") {
        // The buttons change only when the answer arrives. A failed sign-in passes false and
        // leaves the sign-in button showing.
        gameService(engine()).Authenticate([this](bool success) { showSignedIn(success); });
    } else if (name == "button_signout") {
        // Signing out changes the buttons at once, without waiting for the service.
        showSignedIn(false);
        gameService(engine()).signOut();
    }
}

void FrameMainLobby::OnClickGDPRButton() {
    gdprController->OnStartGDPRCheck(false);
    playFX("sn1");
}

void FrameMainLobby::onExit() {
    playFX("sn2");
    root().AttachFrame(FRAME_NAME::ModalGameExit);
}

void FrameMainLobby::openMaps() {
    hideSidePanel();
    ToolData& tool = ToolData::instance(engine());
    // A PLAYER tool leads to the player's own map list, emptied first. With another tool type a
    // developer gets the editor; for anyone else the click only closes the side panel.
    if (tool.currentToolType == TOOL_TYPE::PLAYER) {
        tool.clearMapList();
        root().AttachFrame(FRAME_NAME::MainPlayerMaps);
    } else if (tool.isDeveloper()) {
        // Replaces the map of the last stage played, so the editor starts with a default one.
        gamePlay().currentGridMapData = GridMapData();
        root().AttachFrame(FRAME_NAME::MainGameTool);
    }
}

void FrameMainLobby::openMoreGames() {
    // Tested first, so that the alert appears and the side panel stays as it was. prepareMenus
    // keeps the button usable without a network for this message.
    if (!engine().get<Device>().isNetworkReachable()) {
        root().ShowAlert(strings().UNABLE_CONNECT_SERVER_MESSAGE);
        return;
    }
    hideSidePanel();
    // Nothing opens when the board may not show, and the community buttons stay as they are.
    if (!QuarvelData::instance(engine()).CanShowMoreGames(false)) return;
    // Opening the board swaps the Facebook and YouTube buttons, as each entry to the lobby does.
    rootData().m_isFacebookCommunity = !rootData().m_isFacebookCommunity;
    updateCommunityView();
    root().AttachFrame(FRAME_NAME::ModalMoreGames);
}

std::string FrameMainLobby::linkOf(std::string_view button) const {
    using namespace GameDefine;
    if (button == "button_facebook") return FACEBOOK_URL(engine());
    if (button == "button_youtube") return YOUTUBE_URL(engine());
    if (button == "button_review") return GOOGLE_PLAY_MARKET_URL(engine());
    // Help is the fallback for every name not matched above. The language is compared in lower
    // case, so "KO" and "ko" both give the Korean page.
    return toLower(userData().mLanguage) == "ko" ? HELP_KO_URL(engine()) : HELP_GLOBAL_URL(engine());
}

void FrameMainLobby::openLink(std::string_view button) {
    hideSidePanel();
    MgrNative::instance(engine()).startBrowser(linkOf(button));
}

}  // namespace vantor
