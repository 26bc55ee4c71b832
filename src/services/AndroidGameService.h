#pragma once

#include "engine/Math.h"
#include "platform/GameServices.h"
#include "services/BaseGameService.h"

namespace vantor {

/// The game service on the platform's accounts and rooms. Both players run the same code, and neither is the
/// host: the one who asked for the match later, by its own clock, picks the stage.
class AndroidGameService final : public BaseGameService, public RoomListener {
public:
    using BaseGameService::BaseGameService;

    // AndroidGameService.cpp: the player and the room

    void Authenticate(AuthCallback AuthResult) override;
    void authenticateResult(bool success) override;
    void signOut() override;
    std::string getAchievementID(int index) const override;
    std::string getLeaderboardID(int index) const override;

    void QuickGame() override;
    void LeaveRoom() override;
    void OnRoomSetupProgress(float progress) override;
    void OnRoomConnected(bool success) override;
    void OnPeersDisconnected(const std::vector<std::string>& peers) override;
    void OnRoomLost() override;
    void OnLeftRoom() override;

    // AndroidGameServiceMessages.cpp

    void BroadCastLoadingComplete() override;
    void BroadCastFirstStartPosition(float x, float y) override;
    void BroadCastCheckMaster(float time, int lastClearStage) override;
    void BroadCastPosition(float posX, float posY) override;
    void BroadCastCountry() override;
    void BroadCastWinCount(int win, int lose) override;
    void BroadCastEnd(float fPlayTime) override;
    void BroadCastMapInfo(float time, int index) override;
    void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                   std::span<const std::uint8_t> data) override;

private:
    void requestRoom();
    void showWaitingRoom();
    void closeWaitingRoom();
    /// As it goes to the opponent, so that both sides compare the same two numbers.
    float requestTime() const;
    void pickStage(int otherLastClearStage);
    void startMatch(int stage);
    /// The match has its stage, and play waits for the opponent to load it.
    bool isLoading() const;
    /// Play has begun here, and the opponent has been heard since.
    bool hasRaceBegun() const;
    bool isShowingMatch() const;

    /// Gives the set-up a limited time for its next step.
    void limitWait();
    Routine failAfterLimit();
    /// Back to the lobby with an alert, and nothing counted.
    void failSetup();

    void send(std::span<const std::uint8_t> message, bool isReliable = true);
    void moveOtherBall(Vec2 sent);
    void receiveEnd(Seconds time);

    GameServices* playGamesPlatform = nullptr;
    bool showingWaitingRoom = false;
    float firstXOther = 0;
    float firstYOther = 0;
    std::string opponentId_;
    bool hasStage_ = false;
    /// When the last message from the opponent came, on the game clock.
    Seconds opponentHeardAt_{};
    RoutineId waitLimit_ = RoutineId::None;
};

}  // namespace vantor
