#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "services/MatchMessage.h"
#include "shell/FrameName.h"

namespace vantor {

class Component;
class GameServices;
class MgrGPG;
class Node;
struct Participant;

enum class RoomState { SettingUp, Connecting, Playing, Finished, SetupFailed, Watting, Aborted };

/// The game's one way to sign-in, achievements, leaderboards and matches: `gameService(engine)`.
class BaseGameService {
public:
    using AuthCallback = std::function<void(bool success)>;

    struct PeerCallback {
        /// Tells whose callback it is, for taking it off the list again.
        const Component* owner;
        std::function<void()> run;
    };

    static constexpr int QuickGameOpponents = 1;
    static constexpr int GameVariant = 0;
    static constexpr int MinOpponents = 1;
    static constexpr int MaxOpponents = 3;

    explicit BaseGameService(MgrGPG& holder) : mInstance(holder) {}
    virtual ~BaseGameService() = default;

    /// The world x of the start in this screen's layout of the match stage.
    float firstXMy = 0;
    /// 0 while the opponent is on the way.
    Seconds mOtherEndTime{};
    bool isOtherUserLoadingComplete = false;
    /// Run when the opponent is lost during the race. Before it, that is a set-up that failed.
    std::vector<PeerCallback> CallBackDisconnectedPeer;
    /// Run when this player's own link to the server is lost during a match.
    std::vector<PeerCallback> CallBackLostConnection;

    bool Authenticated() const;
    bool Authenticating() const { return mAuthenticating; }
    RoomState State() const { return mRoomState; }
    /// The node that shows the opponent's ball.
    Node* MultiBall() const { return mMultiBall; }
    void setMultiBall(Node* ball) { mMultiBall = ball; }

    /// While a sign-in is running, `AuthResult` is never called. It may be empty.
    virtual void Authenticate(AuthCallback AuthResult);
    virtual void authenticateResult(bool success);
    virtual void signOut() {}

    virtual void QuickGame() { isOtherUserLoadingComplete = false; }
    virtual void LeaveRoom() {}
    virtual void OnLeftRoom() {}
    virtual void OnPeersConnected(const std::vector<std::string>& /*peers*/) {}
    virtual void OnParticipantLeft(const Participant& /*participant*/) {}
    virtual void OnPeersDisconnected(const std::vector<std::string>& /*peers*/) {}
    virtual void OnRoomLost() {}
    virtual void OnRoomSetupProgress(float /*progress*/) {}
    virtual void OnRealTimeMessageReceived(bool /*isReliable*/, const std::string& /*senderId*/,
                                           std::span<const std::uint8_t> /*data*/) {}

    // To the opponent; see MatchMessage.h.

    virtual void BroadCastLoadingComplete() {}
    virtual void BroadCastFirstStartPosition(float /*x*/, float /*y*/) {}
    virtual void BroadCastCheckMaster(float /*time*/, int /*lastClearStage*/) {}
    virtual void BroadCastPosition(float /*posX*/, float /*posY*/) {}
    virtual void BroadCastCountry() {}
    virtual void BroadCastWinCount(int /*win*/, int /*lose*/) {}
    virtual void BroadCastEnd(float /*fPlayTime*/) {}
    virtual void BroadCastMapInfo(float /*time*/, int /*index*/) {}

    /// These two sign in first, if need be.
    virtual void ShowAchievementsUI() { showScreen(FRAME_NAME::ModalAchievements); }
    virtual void ShowLeaderboardUI() { showScreen(FRAME_NAME::ModalLeaderboards); }
    /// Empty for an index that has none.
    virtual std::string getAchievementID(int /*index*/) const { return {}; }
    virtual std::string getLeaderboardID(int /*index*/) const { return {}; }

    /// What is posted while signed out is lost.
    void PostToAchievement(int index, double progress);
    void PostToLeaderboard(int index, int score);

protected:
    GameServices& platform() const;
    /// Signs in for something that the player asked for, and keeps the player on this screen meanwhile.
    void signInFor(std::function<void()> purpose, std::string failureMessage);

    MgrGPG& mInstance;
    bool mAuthenticating = false;
    Node* mMultiBall = nullptr;
    RoomState mRoomState = RoomState::SettingUp;
    AuthCallback mAuthCallback;

    match::Packet<match::Tag::LoadingComplete> mLoadingComplete;
    match::Packet<match::Tag::FirstStart, float, float> mFirstStart;
    match::Packet<match::Tag::CheckMaster, float, std::int32_t> mCheckMaster;
    match::Packet<match::Tag::Position, float, float> mPosPacket;
    match::Packet<match::Tag::Country, std::uint8_t, std::uint8_t> mCountryPacket;
    match::Packet<match::Tag::WinCount, std::int32_t, std::int32_t> mWinLosePacket;
    match::Packet<match::Tag::End, float> mEndPacket;
    match::Packet<match::Tag::MapInfo, float, std::int32_t> mMapInfoPacket;

private:
    void showScreen(FRAME_NAME screen);
};

}  // namespace vantor
