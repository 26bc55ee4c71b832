#pragma once

#include <string>
#include <vector>

#include "shell/FrameBase.h"
#include "shell/ScreenLayout.h"

namespace vantor {

class Anchor;
class CenterOnChild;
class GDPRController;
class ScrollView;
class StageGroupListItem;
struct StageTableData;

/// The main screen: the stage pages, the counters, the menus and their two side panels.
/// Properties: "leftAnchor", "rightAnchor", "gdprCheckButton" and "gdprController" (paths).
class FrameMainLobby : public MainFrame<FRAME_NAME::MainLobby> {
public:
    FrameMainLobby();

    void OnInit(RootBase& root) override;
    void OnEnter() override;
    void OnLeave() override;

    /// The pages are built a moment after the first entry.
    bool hasPages() const { return !stageGroupItems.empty(); }
    /// Makes it the current stage and plays it, locked or not.
    void openStage(const StageTableData& stage);
    /// Plays the game manager's current map as a numbered stage.
    void onEnterGamePlay();
    /// Starts the match on that row of the match stage table.
    void StartMultiPlay(int mapIndex);

    void updateUserInfo();
    void updatePushView() {}
    /// Adds a line to the scene's "panel_log", if it has one.
    void print(const std::string& s);

private:
    void load(const Properties& properties) override;
    void awake() override;
    void update() override;
    void focusChanged(bool hasFocus) override;

    void addStageTables();
    void grantAttendance();
    Routine delayOnEnter();
    void buildPages();
    void updateStageInfo();
    void OnResetScreen();
    void onBackKey();
    void updateBanner();

    // The menus, in FrameMainLobbyMenus.cpp

    void prepareMenus();
    void updateCommunityView();
    void updateSoundView();
    void hideSidePanel();
    /// Opens the panel, or closes it if it was open.
    void toggleSidePanel(Node& panel);
    void onClickMenus(Node& obj);
    void onClickOptionMenus(Node& obj);
    void onClickGameCenterMenus(Node& obj);
    void onClickCloseSlidePanel();
    void OnClickGDPRButton();
    void onClickExit() { onExit(); }
    void onExit();
    void openGameCenter();
    void openMaps();
    void openMoreGames();
    void showSignedIn(bool isSignedIn);
    /// The page that a button of that name opens; empty when it is not set.
    std::string linkOf(std::string_view button) const;
    void openLink(std::string_view button);

    Node* grid_stage = nullptr;
    CenterOnChild* grid_center = nullptr;
    ScrollView* scrollView = nullptr;
    std::vector<StageGroupListItem*> stageGroupItems;
    Node* menu_ = nullptr;
    Node* panel_gameCenter = nullptr;
    Node* panel_option = nullptr;
    Node* optionGrid_ = nullptr;
    Anchor* leftAnchor = nullptr;
    Anchor* rightAnchor = nullptr;
    Node* gdprCheckButton = nullptr;
    GDPRController* gdprController = nullptr;
    AppliedScreenSize appliedSize_;
};

}  // namespace vantor
