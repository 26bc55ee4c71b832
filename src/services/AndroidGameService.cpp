#include "services/AndroidGameService.h"

#include "engine/Engine.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Settings.h"
#include "services/MgrGPG.h"
#include "shell/FrameBase.h"
#include "shell/GameDebug.h"
#include "shell/RootBase.h"
#include "shell/StageTableData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

constexpr Seconds longestWait = 15s;
/// The first rows of the match stage table are for everyone, the rest for two players who have come this far.
constexpr int easyStageCount = 30;
/// Each physics step brings word from the opponent, but it takes a moment on its way: one heard this shortly
/// before play began here was still there when it began.
constexpr Seconds messageDelay = 0.25s;
constexpr int veteranStageIndex = 100;

std::string idAt(const std::vector<std::string>& ids, int index) {
    return index >= 0 && index < std::ssize(ids) ? ids[index] : std::string();
}

}  // namespace

// The player

void AndroidGameService::Authenticate(AuthCallback AuthResult) {
    playGamesPlatform = &platform();
    BaseGameService::Authenticate(std::move(AuthResult));
}

void AndroidGameService::authenticateResult(bool success) {
    BaseGameService::authenticateResult(success);
    GameDebug::instance(mInstance.engine()).nickname = platform().displayName();
}

void AndroidGameService::signOut() {
    if (GameServices* handle = std::exchange(playGamesPlatform, nullptr)) handle->signOut();
}

std::string AndroidGameService::getAchievementID(int index) const {
    return idAt(mInstance.engine().get<Settings>().achievementIds, index);
}

std::string AndroidGameService::getLeaderboardID(int index) const {
    return idAt(mInstance.engine().get<Settings>().leaderboardIds, index);
}

// Finding an opponent

void AndroidGameService::QuickGame() {
    BaseGameService::QuickGame();
    firstXOther = firstYOther = 0;
    if (mAuthenticating) return;
    if (!Authenticated()) {
        const auto invite = [this] {
            requestRoom();
            showWaitingRoom();
        };
        signInFor(invite, mInstance.strings().UNABLE_CONNECT_OTHER_PLAYER_MESSAGE);
    } else if (mRoomState != RoomState::Connecting) {
        requestRoom();
    }
}

void AndroidGameService::requestRoom() {
    mInstance.gamePlay().sendTime = mInstance.clock().now();
    mRoomState = RoomState::Connecting;
    showingWaitingRoom = hasStage_ = false;
    platform().createQuickGame(*this);
    mInstance.root().ShowLoading(true);
    limitWait();
}

void AndroidGameService::showWaitingRoom() {
    mInstance.root().ShowLoading(true, true);
    mInstance.root().AttachFrame(FRAME_NAME::ModalWaitingRoom);
}

void AndroidGameService::closeWaitingRoom() {
    showingWaitingRoom = false;
    mInstance.root().DetachFrame(FRAME_NAME::ModalWaitingRoom);
}

void AndroidGameService::OnRoomSetupProgress(float /*progress*/) {
    if (std::exchange(showingWaitingRoom, true)) return failSetup();
    // This wait is the player's to end.
    mInstance.stop(waitLimit_);
    showWaitingRoom();
    mRoomState = RoomState::Watting;
}

void AndroidGameService::OnRoomConnected(bool success) {
    if (!success) return failSetup();
    closeWaitingRoom();
    // A match does not pause for a dialog.
    mInstance.root().DetachAllModalFrame();
    mInstance.root().ShowLoading(true);
    mRoomState = RoomState::Playing;

    // Two players may have the same name, so the id tells them apart.
    for (const Participant& participant : platform().connectedParticipants()) {
        if (participant.id == platform().self()->id) continue;
        opponentId_ = participant.id;
        mInstance.gamePlay().otherPlayerName = participant.displayName;
    }
    const UserData& user = mInstance.userData();
    BroadCastCountry();
    BroadCastWinCount(user.getWinCount(), user.getLoseCount());
    BroadCastCheckMaster(requestTime(), user.getLastClearStageIndex());
    limitWait();
}

// Agreeing on a stage

float AndroidGameService::requestTime() const {
    return static_cast<float>(mInstance.gamePlay().sendTime.count());
}

void AndroidGameService::pickStage(int otherLastClearStage) {
    const auto& rows = mInstance.tables().GetList<MultiStageTableData>();
    if (rows.empty()) return failSetup();
    const int rowCount = static_cast<int>(rows.size());
    const bool areVeterans =
        std::min(otherLastClearStage, mInstance.userData().getLastClearStageIndex()) >= veteranStageIndex;
    const int choices = areVeterans ? rowCount : std::min(rowCount, easyStageCount);
    const int stage = rows[mInstance.engine().random().below(choices)].uid;
    BroadCastMapInfo(requestTime(), stage);
    startMatch(stage);
}

void AndroidGameService::startMatch(int stage) {
    hasStage_ = true;
    mInstance.gamePlay().sendRandomStage = stage;
    mInstance.root().GetActiveMainFrame()->node().send("StartMultiPlay", {.number = stage});
    isLoading() ? limitWait() : failSetup();
}

bool AndroidGameService::isLoading() const {
    return mInstance.gamePlay().getGamePlayState() == GAME_PLAY_STATE::MULTI_LOADING_WAIT;
}

/// An opponent who falls silent late in the countdown is missed only after play has begun here, yet was lost
/// before the race.
bool AndroidGameService::hasRaceBegun() const {
    const MgrGamePlay& game = mInstance.gamePlay();
    const GAME_PLAY_STATE state = game.getGamePlayState();
    return hasStage_ && state != GAME_PLAY_STATE::MULTI_LOADING_WAIT && state != GAME_PLAY_STATE::READY &&
           opponentHeardAt_ + messageDelay >= game.gameStartTime;
}

bool AndroidGameService::isShowingMatch() const {
    const FrameBase* screen = mInstance.root().GetActiveMainFrame();
    return screen && screen->GetFrameName() == FRAME_NAME::MainGamePlay &&
           mInstance.gamePlay().getGamePlayType() == GAME_PLAY_TYPE::MULTI_PLAY;
}

// Leaving

void AndroidGameService::limitWait() {
    mInstance.stop(waitLimit_);
    waitLimit_ = mInstance.start(failAfterLimit());
}

Routine AndroidGameService::failAfterLimit() {
    co_await realTime(longestWait);
    waitLimit_ = RoutineId::None;
    if (!hasStage_ || isLoading()) failSetup();
}

void AndroidGameService::failSetup() {
    mRoomState = RoomState::SetupFailed;
    LeaveRoom();
    if (isShowingMatch()) mInstance.root().AttachFrame(FRAME_NAME::MainLobby);
    mInstance.root().ShowAlert(mInstance.strings().UNABLE_CONNECT_OTHER_PLAYER_MESSAGE);
}

void AndroidGameService::OnPeersDisconnected(const std::vector<std::string>& /*peers*/) {
    if (mRoomState == RoomState::Playing && platform().connectedParticipants().size() <= 1) {
        mRoomState = RoomState::Aborted;
    }
    mInstance.root().ShowLoading(false);
    // Nothing is won or lost before the race, whenever the loss is noticed.
    if (!hasRaceBegun()) return failSetup();
    // A copy, because a callback may take itself off the list.
    for (const PeerCallback& callback : std::vector(CallBackDisconnectedPeer)) callback.run();
}

/// In a match the player has lost the connection; before it, the set-up has failed.
void AndroidGameService::OnRoomLost() {
    mInstance.stop(waitLimit_);
    OnLeftRoom();
    if (CallBackLostConnection.empty()) return failSetup();
    for (const PeerCallback& callback : std::vector(CallBackLostConnection)) callback.run();
}

void AndroidGameService::LeaveRoom() {
    mInstance.stop(waitLimit_);
    platform().leaveRoom();
    closeWaitingRoom();
    mInstance.root().ShowLoading(false);
}

void AndroidGameService::OnLeftRoom() {
    mMultiBall = nullptr;
    mOtherEndTime = {};
    // The answer may find the next room asked for already.
    if (platform().isRoomOpen()) return;
    mRoomState = RoomState::Aborted;
    closeWaitingRoom();
    mInstance.root().ShowLoading(false);
}

}  // namespace vantor
