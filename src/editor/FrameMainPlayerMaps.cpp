/*
 * Shows lists of maps made by players and leads from there to play, the editor or a report. Button
 * names arrive in chooseMenu; a tab goes on to openTab and beginList, which covers the screen,
 * empties the list and returns the callback for the request. That callback runs refreshMaps, which
 * lifts the cover and fills the scroll view from listMapData. inScrollView fetches further pages
 * the same way, but without emptying the list. The maps, the selection and the page index are kept
 * in ToolData, not in this frame.
 */
#include "editor/FrameMainPlayerMaps.h"

#include "editor/RecycleScrollView.h"
#include "editor/ToolScreens.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "gameplay/MgrGamePlay.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"
#include "shell/Util.h"

namespace vantor {
namespace {

// chooseMenu turns a position in this array into a Tab, and load fills tabButtons by it, so the
// order must match the values of Tab.
constexpr std::array<std::string_view, 4> tabNames{"button_new", "button_random", "button_rating",
                                                   "button_myMap"};
// Compared before a page is requested, so the last page may still carry the list past this number.
constexpr std::size_t mostCachedMaps = 1000;
constexpr int secondsPerDay = 86400;

}  // namespace

FrameMainPlayerMaps::FrameMainPlayerMaps() {
    offer("onClickMenus", &FrameMainPlayerMaps::onClickMenus);
    offer("onClickCurrentTab", &FrameMainPlayerMaps::onClickCurrentTab);
}

void FrameMainPlayerMaps::load(const Properties&) {
    scrollView = &node().at<RecycleScrollView>("LeftAnchor/scrollView");
    const Node& tabs = node().at("panel_top/LeftAnchor");
    for (std::size_t tab = 0; tab < tabButtons.size(); ++tab) tabButtons[tab] = &tabs.at(tabNames[tab]);
    label_ratingTime = &tabButtons[Rating]->at<Label>("label_time");
}

void FrameMainPlayerMaps::OnInit(RootBase& root) {
    FrameBase::OnInit(root);
    tools().clearMapList();
    OnResetScreen();
}

void FrameMainPlayerMaps::OnEnter() {
    FrameBase::OnEnter();
    resetTimeAndCamera(*this);
    // Once a list has been shown, coming back from another screen keeps it and sends no new
    // request.
    if (tools().isScrollviewInit) return;

    // beginList recorded whether the last list was the player's own, so that tab is opened again
    // here.
    if (tools().isMyMap) return openTab(Own);
    EnableButton(Newest);
    // A statement of its own, because beginList clears the map list and the page index has to be
    // read after that. As two arguments of one call, their order would not be fixed.
    const ToolData::Done show = beginList(false);
    tools().sendLoadMapListByIndex(tools().nextLoadMapPageIndex, show);
}

void FrameMainPlayerMaps::OnLeave() {
    // A request may still be running when the player goes, and its cover must not stay over the
    // next screen.
    root().ShowLoading(false);
    FrameBase::OnLeave();
}

void FrameMainPlayerMaps::update() {
    if (appliedSize_.isStale(engine())) OnResetScreen();
    updateCountdown();
    // While a request runs, an empty list only means that no answer has come yet, so the panel
    // waits for the cover to go.
    node().at("LeftAnchor/panel_empty").setActive(scrollView->dataCount() == 0 && !root().IsLoadingActive());
    if (wasBackKeyPressed()) root().AttachFrame(FRAME_NAME::MainLobby);
}

void FrameMainPlayerMaps::focusChanged(bool hasFocus) {
    if (hasFocus) OnResetScreen();
}

void FrameMainPlayerMaps::onClickMenus(Node& button) {
    chooseMenu(button.name());
}

/// The marked tab loads its list again: after a search or a failure, or for another random pick.
void FrameMainPlayerMaps::onClickCurrentTab() {
    chooseMenu(tabNames[currentTab_]);
}

void FrameMainPlayerMaps::chooseMenu(std::string_view name) {
    playFX("sn1");
    if (const auto tab = std::ranges::find(tabNames, name); tab != tabNames.end()) {
        openTab(static_cast<Tab>(tab - tabNames.begin()));
    } else if (name == "button_search") {
        askForSearch();
    } else if (name == "button_mapEditor") {
        openEditor();
    } else if (name == "button_exit") {
        root().AttachFrame(FRAME_NAME::MainLobby);
    } else if (name == "button_report") {
        askToReport();
    } else if (name == "button_play") {
        playSelected();
    }
}

void FrameMainPlayerMaps::openTab(Tab tab) {
    EnableButton(tab);
    const ToolData::Done show = beginList(tab == Own);
    switch (tab) {
    case Newest: return tools().sendLoadMapListByNew(1, show);
    case Shuffled: return tools().sendLoadMapListByRandom(1, show);
    case Rating: return tools().sendLoadMapListByRating(1, show);
    default: return tools().sendLoadMapListByMe(userData().UUID, show);
    }
}

void FrameMainPlayerMaps::askForSearch() {
    askForTitle(*this, strings().SEARCH_MAP_INPUT_MESSAGE, [this](const std::string& text) {
        // The old list stays until the prompt delivers a text. No tab is marked for a search, so
        // the previous one keeps its mark, and onClickCurrentTab can bring its list back.
        tools().sendLoadMapListBySearch(text, 1, beginList(false));
    });
}

bool FrameMainPlayerMaps::canReport() const {
    // A map with an entry in mReportMapPlayTime cannot be reported again; askToReport adds that
    // entry only when the request is done.
    return tools().selectedGridMap && !userData().mReportMapPlayTime.contains(tools().selectedMapId);
}

void FrameMainPlayerMaps::askToReport() {
    if (!canReport()) return;
    // The id is captured when the question appears, so the report and its entry concern that map
    // even if the selection changes before the answer.
    root().ShowAlert(strings().REPORT_MAP_MESSAGE, AlertButtonType::OK_CANCEL,
                     [this, id = tools().selectedMapId] {
                         root().ShowLoading(true);
                         tools().sendReportMap(id, [this, id] {
                             userData().mReportMapPlayTime[id] = clock().now();
                             updateActivePriview();
                             root().ShowLoading(false);
                         });
                     });
}

void FrameMainPlayerMaps::playSelected() {
    if (!tools().selectedGridMap) return;
    gamePlay().setGamePlayType(GAME_PLAY_TYPE::PLAYER_MAP_PLAY);
    gamePlay().currentGridMapData = *tools().selectedGridMap;
    root().AttachFrame(FRAME_NAME::MainGamePlay);
}

void FrameMainPlayerMaps::openEditor() {
    // A right to upload that was earned by an earlier map must not carry over to the new stage.
    tools().canUploadMap = false;
    gamePlay().currentGridMapData = GridMapData();
    root().AttachFrame(FRAME_NAME::MainGameTool);
}

ToolData::Done FrameMainPlayerMaps::beginList(bool isOwn) {
    root().ShowLoading(true);
    tools().isMyMap = isOwn;
    tools().clearMapList();
    scrollView->Init({}, 0);
    updateActivePriview();
    return [this] { refreshMaps(); };
}

void FrameMainPlayerMaps::inScrollView() {
    // The scroll view may ask again while a page is on its way; the loading check keeps that from
    // sending a second request for the same page.
    if (root().IsLoadingActive() || tools().isPastLastPage || tools().listMapData.size() >= mostCachedMaps)
        return;
    root().ShowLoading(true);
    tools().sendLoadMapListByIndex(tools().nextLoadMapPageIndex, [this] { refreshMaps(); });
}

void FrameMainPlayerMaps::refreshMaps() {
    root().ShowLoading(false);
    RecycleScrollView::DataList maps(tools().listMapData.begin(), tools().listMapData.end());
    // The first answer sets the view up through Init and raises the flag; later pages only replace
    // its data. The same flag tells OnEnter that a list is there.
    if (std::exchange(tools().isScrollviewInit, true)) {
        scrollView->setDataList(std::move(maps));
    } else {
        scrollView->Init(std::move(maps), 0);
    }
    updateCountdown();
    updateActivePriview();
}

/// The marked look of each tab lies behind its button.
void FrameMainPlayerMaps::EnableButton(Tab selectedIndex) {
    currentTab_ = selectedIndex;
    for (Node* button : tabButtons) {
        const bool isCurrent = button == tabButtons[selectedIndex];
        button->setActive(!isCurrent);
        // The marked look is a sibling of the button, found by its name with "_current" added, so
        // exactly one of the two is active.
        button->at("../" + button->name() + "_current").setActive(isCurrent);
    }
}

void FrameMainPlayerMaps::updateCountdown() {
    const int before = ratingRemainTime;
    ratingRemainTime = toInt(secondsPerDay - std::trunc(rootData().getCurrentDayOfTime()));
    // Runs in each frame, but the text is set only when the whole second has changed. At 3725.6
    // seconds into the day, 86400 - 3725 = 82675 remain, which gives 22 hours and 57 minutes.
    if (ratingRemainTime <= 0 || ratingRemainTime == before) return;
    using rundelLib::UtilString::ZeroNumberFormat;
    label_ratingTime->setText(ZeroNumberFormat(ratingRemainTime / 3600) + ":" +
                              ZeroNumberFormat(ratingRemainTime % 3600 / 60));
}

}  // namespace vantor
