/*
 * Runs the main screen. At awake it finds its nodes and loads the stage tables; each entry resets
 * time scale and camera, grants the attendance coins, refreshes menus and counters, and a moment
 * later brings the stage pages up to date. From then on update looks after the layout, the centred
 * page, the back key and the banner. Both ways into play put a map and a play type into the game
 * manager before they attach MainGamePlay.
 */
#include "shell/FrameMainLobby.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Properties.h"
#include "engine/Templates.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/CenterOnChild.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/StageFile.h"
#include "services/GDPRController.h"
#include "services/MgrAdmob.h"
#include "services/MgrGPG.h"
#include "services/PlatformToolsManager.h"
#include "services/ShopTables.h"
#include "shell/Debug.h"
#include "shell/FrameModalReward.h"
#include "shell/OverrideTable.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StagePages.h"
#include "shell/UserData.h"
#include "shell/Util.h"

namespace vantor {
namespace {

constexpr Seconds pagesDelay = 0.1s;
constexpr float pageDistance = 790;
constexpr int stagesPerPage = StageGroupListItem::stageCount;

}  // namespace

FrameMainLobby::FrameMainLobby() {
    offer("onClickMenus", &FrameMainLobby::onClickMenus);
    offer("onClickOptionMenus", &FrameMainLobby::onClickOptionMenus);
    offer("onClickGameCenterMenus", &FrameMainLobby::onClickGameCenterMenus);
    offer("onClickCloseSlidePanel", &FrameMainLobby::onClickCloseSlidePanel);
    offer("OnClickGDPRButton", &FrameMainLobby::OnClickGDPRButton);
    offer("onClickExit", &FrameMainLobby::onClickExit);
    offer("StartMultiPlay", &FrameMainLobby::StartMultiPlay);
}

void FrameMainLobby::load(const Properties& properties) {
    properties.read("leftAnchor", leftAnchor);
    properties.read("rightAnchor", rightAnchor);
    properties.read("gdprCheckButton", gdprCheckButton);
    properties.read("gdprController", gdprController);
}

// The node pointers come first because avoidNotch and OnResetScreen use them. The anchors and
// gdprCheckButton come from load, which therefore has to run before this.
void FrameMainLobby::awake() {
    scrollView = &node().at<ScrollView>("scrollView_stage");
    grid_stage = &node().at("scrollView_stage/grid");
    grid_center = &grid_stage->at<CenterOnChild>();
    menu_ = &node().at("LeftAnchor/panel_menu_0");
    panel_gameCenter = &menu_->at("panel_gameCenter");
    panel_option = &menu_->at("panel_option");
    optionGrid_ = &panel_option->at("panel_menu/contents/Grid");

    addStageTables();
    avoidNotch(engine(), {leftAnchor, &panel_gameCenter->at<Anchor>(), &panel_option->at<Anchor>()},
               {rightAnchor});
    // Outside the GDPR countries the button still shows once the user has agreed.
    gdprCheckButton->setActive(platformTools().isGDPRCountry || GDPRController::hasAgreed(engine()));
    OnResetScreen();
}

void FrameMainLobby::addStageTables() {
    const auto addStages = [this](std::string_view data) { tables().AddTable<StageTableData>(data); };
    // The built-in stage table is read only when the override gives none. The match table below
    // has no override.
    if (!readOverrideTable(engine(), "StageTableData.txt", addStages)) {
        tables().AddAssetTable<StageTableData>("Tables/StageTabledata");
    }
    tables().AddAssetTable<MultiStageTableData>("Tables/MultiStageTabledata");
}

void FrameMainLobby::OnInit(RootBase& root) {
    FrameBase::OnInit(root);
    // The empty callback means that the lobby does not wait for the result; openGameCenter asks
    // for the state when its panel opens.
    gameService(engine()).Authenticate({});
}

void FrameMainLobby::OnEnter() {
    FrameBase::OnEnter();
    clock().setTimeScale(1);
    rootData().m_camera->node().setPosition({});
    // Each entry swaps the Facebook and YouTube buttons. The flip has to come before prepareMenus,
    // which shows the result.
    rootData().m_isFacebookCommunity = !rootData().m_isFacebookCommunity;
    grantAttendance();

    Sprite& title = node().at<Sprite>("LeftAnchor/sprite_title/sprite_title_lang");
    // The size follows the new picture only if there is one for this language; otherwise the
    // sprite keeps its size.
    if (title.setSprite("menu_title_" + userData().mLanguage)) title.resetToNaturalSize();
    prepareMenus();
    updateUserInfo();
    start(delayOnEnter());
}

void FrameMainLobby::OnLeave() {
    // A match may begin while a side panel is open, whose banner would stay over the stage.
    hideSidePanel();
    FrameBase::OnLeave();
}

void FrameMainLobby::grantAttendance() {
    UserData& user = userData();
    const int next = toInt(user.getAttendDayIndex() + 1.0);
    // A negative index would give a negative remainder below and read outside the reward table.
    if (!rootData().canAttend() || next < 0) return;
    // The rewards repeat every seven days: index 6 earns 500 coins, and index 7 wraps to entry 0
    // and earns 100.
    user.attend(next, ATTEND_DATA::ATTEND_REWARD[next % ATTEND_DATA::ALL_DAY], localNow(engine()));
    root().AttachFrame(FRAME_NAME::ModalAttend);
}

void FrameMainLobby::updateUserInfo() {
    node()
        .at<Label>("LeftAnchor/panel_userCoin/label_coin")
        .setText(rundelLib::UtilString::CommaFormat(std::to_string(userData().getCoin())));
    node()
        .at<Label>("RightAnchor/panel_userStar/label_star")
        .setText(fmt::format("{}/{}", userData().getTotalStarCount(),
                             tables().GetList<StageTableData>().size() * GameDefine::STAGE_MAX_START_COUNT));
}

void FrameMainLobby::print(const std::string& s) {
    // Without a panel_log in the scene the text is dropped.
    if (const Node* log = engine().scene().search("panel_log")) {
        Label& label = log->at<Label>("label");
        label.setText(label.text() + s + "\n");
    }
}

// The stage pages

Routine FrameMainLobby::delayOnEnter() {
    co_await gameTime(pagesDelay);
    // The pages are built once and kept. Later entries only refresh them, which shows the progress
    // made in play.
    if (!hasPages()) buildPages();
    updateStageInfo();
    // Over the dialogs that the entry opened. An alert that shows already keeps its place.
    if (!root().isShowing(FRAME_NAME::ModalAlert)) offerRewardDue(*this);
}

void FrameMainLobby::buildPages() {
    const auto stageCount = std::ssize(tables().GetList<StageTableData>());
    // A last page that is only partly filled still counts: one stage more than two full pages
    // makes three. An empty table makes no page, so the next entry tries again.
    for (int i = 0; i * stagesPerPage < stageCount; ++i) {
        Node& page = engine().templates().require("Prefabs/StageGroupListItem", *grid_stage);
        page.setPosition({pageDistance * i, 0});
        stageGroupItems.push_back(&page.at<StageGroupListItem>());
    }
}

void FrameMainLobby::updateStageInfo() {
    if (!hasPages()) return;
    const int pageCount = static_cast<int>(stageGroupItems.size());
    for (int i = 0; i < pageCount; ++i) stageGroupItems[i]->setData(i);

    const int current = std::clamp(userData().getCurrentStageIndex(), 0, pageCount * stagesPerPage);
    // A current stage whose state is 0 or more sends the view on to the next one. If a page held
    // 20 stages, current stage 19 with state 0 would give target 20 and so the second page.
    const int target = userData().getStageState(current) >= 0 ? current + 1 : current;
    // The target can lie one page past the end when the last stage is done, so the index stops at
    // the last page.
    Node& page = stageGroupItems[std::min(pageCount - 1, target / stagesPerPage)]->node();
    // A page that is centred already is not scrolled to again.
    if (&page != grid_center->centredObject()) grid_center->centerOn(page);
}

void FrameMainLobby::OnResetScreen() {
    // Recorded here because update compares the screen with it and lays out again when it is
    // stale.
    appliedSize_.take(engine());
    const bool shrinks = platformTools().isGalaxyfoldable && !isWideFoldable(engine());
    // On a foldable that is not wide, the grid shrinks by as much as the aspect falls below the
    // standard: 0.1 less gives a scale of 0.9.
    const float shrunk = engine().screen().aspect() - standardAspect + 1;
    grid_stage->setScale(shrinks ? shrunk : 1);
    // The new scale shifts the pages, so the centred one is put back without a scroll.
    if (Node* page = grid_center->centredObject()) grid_center->centerOnAtOnce(*page);
}

void FrameMainLobby::focusChanged(bool hasFocus) {
    if (hasFocus && platformTools().isGalaxyfoldable) OnResetScreen();
}

void FrameMainLobby::update() {
    if (appliedSize_.isStale(engine())) OnResetScreen();

    // During a drag no page counts as centred, and each page is told so with a null pointer.
    const Node* centred = scrollView->isDragging() ? nullptr : grid_center->centredObject();
    for (StageGroupListItem* page : stageGroupItems) page->onCenterObject(centred);

    // While loading shows, neither the back key nor the banner is handled, but the layout above
    // still is.
    if (root().IsLoadingActive()) return;
    if (wasBackKeyPressed()) onBackKey();
    updateBanner();
}

// Runs on every update, so the banner gives way to an open dialog and returns after it if the
// game-center panel is still open. The option panel alone never brings it up.
void FrameMainLobby::updateBanner() {
    MgrAdmob& ads = MgrAdmob::instance(engine());
    const bool hasDialog = root().m_activatedModal;
    if (!ads.isBannerRightActive()) {
        if (!hasDialog && panel_gameCenter->isActive()) ads.showBannerRight();
    } else if (hasDialog) {
        ads.DestroyBannerRight();
    }
}

void FrameMainLobby::onBackKey() {
    // One press undoes one thing: the GDPR controller has the first claim, then an open side panel
    // closes, and only then comes the question about leaving the game.
    if (gdprController->takeBackKey()) return;
    if (panel_gameCenter->isActive() || panel_option->isActive()) {
        hideSidePanel();
    } else {
        onExit();
    }
}

// Into play

void FrameMainLobby::openStage(const StageTableData& stage) {
    userData().setCurrentStageIndex(stage.uid);
    gamePlay().currentGridMapData = gamePlay().getGridMapData(stage);
    onEnterGamePlay();
}

void FrameMainLobby::onEnterGamePlay() {
    gamePlay().setGamePlayType(GAME_PLAY_TYPE::NORMAL_PLAY);
    root().AttachFrame(FRAME_NAME::MainGamePlay);
}

void FrameMainLobby::StartMultiPlay(int mapIndex) {
    const auto* stage = tables().GetValue<MultiStageTableData>("uid", std::to_string(mapIndex));
    // An index without a row gives an empty StageFile, so it ends in the same error as a file
    // without text.
    const StageFile track = stage ? readStageAsset(tables(), "Tables/stage/" + stage->fileName) : StageFile{};
    if (!track.text) {
        Debug::LogError(fmt::format("There is no match stage {}{}", mapIndex,
                                    track.problem.empty() ? "" : ": " + track.problem));
        return;
    }
    // A problem that comes with text is only logged, and the match starts with that text.
    if (!track.problem.empty()) Debug::LogError(track.problem);
    gamePlay().currentGridMapData = GridMapData(*track.text);
    gamePlay().setGamePlayType(GAME_PLAY_TYPE::MULTI_PLAY);
    root().AttachFrame(FRAME_NAME::MainGamePlay);
}

}  // namespace vantor
