#pragma once

#include <string_view>
#include <vector>

#include "gameplay/Cell.h"
#include "gameplay/PlayStates.h"
#include "shell/RootBase.h"
#include "shell/ScreenLayout.h"

namespace vantor {

class Anchor;
class GamePlayObject;
class Label;
class Slider;
class TweenAlpha;
class VantorNew;

/// The screen on which every kind of play runs. Whoever opens it sets the game manager's play type and map
/// first. It holds no data of a stage: all of that is the game manager's.
/// Properties: the paths of its six anchors, by their fields' names.
class FrameMainGamePlay : public MainFrame<FRAME_NAME::MainGamePlay> {
public:
    FrameMainGamePlay();

    /// The overlay that the ball shows while it waits for the first double tap.
    Node* itemUseFocusObject = nullptr;

    void OnInit(RootBase& root) override;
    void OnEnter() override;
    void OnLeave() override;

    /// Writes the record's item counts into the item buttons.
    void updateItemState();
    /// Fills the opponent's panel from the game manager.
    void updateMultiOtherPlayerInfo();

private:
    // FrameMainGamePlay.cpp: each frame, and the ways out

    void load(const Properties& properties) override;
    void awake() override;
    void update() override;
    void layOutTopBar();
    void updateTimeScale();
    void updateBanner();
    void onClickExit() { onExit(); }
    void onExit();
    void pause();
    void gotoLobby();
    void gotoLobbyAfterAdmob();
    void OnLobbyAfterAdmob() { gotoLobby(); }
    void gotoRetryAfterAdmob();
    void OnRetryAfterAdmob() { gameStart(GAME_PLAY_STATE::READY); }

    void show(std::string_view path, bool isShown = true) const;
    Node& gridMap() const;
    VantorNew& ball() const;

    // PlayStage.cpp: building a stage, and starting it over

    /// Resets what belongs to one visit of a stage, and outlasts a death.
    void initialize();
    /// Starts an attempt, in `READY` or in `PLAY`.
    void gameStart(GAME_PLAY_STATE gamePlayState);
    void startVisit();
    void startNextStage();
    void setGrid();
    void restorePlacedBlock(Cell cell);
    void createGridObject(int x, int y, int objType, int objSubType, bool isItem);
    void setBall();
    Cell startFlag() const;
    void placeBallAbove(Cell cell);
    void setTutorial();
    void setGridLabel();
    Routine OnResetScreen();

    // PlayFlow.cpp: what follows a change of the play state

    /// Runs may overlap, and a change of state inside one starts the next at once.
    Routine checkGamePlayState();
    void beginPlay();
    void finishClear();
    void finishStage();
    void finishUserMap();
    void askForReview();
    Routine handleDeath();
    void offerContinue();
    void payToContinue();

    // PlayItems.cpp: the play items and the skip

    void onClickItem(Node& obj);
    void selectItem(int item);
    void useParachute();
    void showSelection();
    void showConfirmation();
    void checkItemSelection();
    void blinkIndicator();
    void chooseCell(Cell cell);
    void drawMarkers();
    void markCandidates();
    void markChoice();
    void restoreSelection();
    void applySelection();
    void closeSelection();
    void offerSkip();
    void payToSkip();
    void checkSkipStage();
    void openShop(int tab, Action onClosed = {});

    // PlayMatch.cpp: two-player matches

    bool isMatch() const;
    void enterMatch();
    void leaveMatch();
    void shareStart();
    void updateMatch();
    Seconds matchTimeLeft() const;
    Routine countDown();
    void showMatchResult(GAME_PLAY_STATE result);
    bool mayTurnIntoLoss(GAME_PLAY_STATE result) const;
    bool isOpponentInRoom() const;
    Routine awaitOpponentTime();
    /// Into the player's record, once, and out of the room.
    void countMatch(GAME_PLAY_STATE result);
    void gotoMultiLobbyAfterAdmob();
    void gotoMultiRetryAfterAdmob();
    void askToLeaveMatch();
    void focusChanged(bool hasFocus) override;
    void loseConnection();
    Routine UnNetworkAlert(Action onConfirm);
    void OnPeerDisconnected();
    void stopWatchingPeer();

    Node* panel_stageSkip = nullptr;
    Slider* slider_stageSkip = nullptr;
    Label* label_multi_time = nullptr;
    TweenAlpha* tweenFlicker = nullptr;
    Anchor* panel_top_leftAnchor = nullptr;
    Anchor* panel_top_rightAnchor = nullptr;
    Anchor* panel_top_topAnchor = nullptr;
    Anchor* panel_selection_leftAnchor = nullptr;
    Anchor* panel_selection_rightAnchor = nullptr;
    Anchor* panel_tutorial_rightAnchor = nullptr;

    AppliedScreenSize appliedSize_;
    /// The stage stands on a foldable screen, so building it again only moves its objects.
    bool isSetGrid = false;
    /// On a foldable screen, the objects of this attempt.
    std::vector<GamePlayObject*> setGridLists;
    /// A tutorial's placement outlasts a relayout: it has marked its choice (1), and the candidates (2).
    bool isTutorialStage6_Item1 = false;
    bool isTutorialStage6_Item2 = false;
    bool isTutorialStage7_Item1 = false;
    bool isTutorialStage7_Item2 = false;
    /// The match has gone into the record, which happens once at most.
    bool isMatchCounted_ = false;
    /// The result is showing, and waits for the opponent's time before it goes into the record.
    bool isResultHeld_ = false;
    GAME_PLAY_STATE heldResult_ = GAME_PLAY_STATE::NONE;
};

}  // namespace vantor
