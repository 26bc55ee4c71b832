#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/Http.h"

namespace vantor {

struct Achievement {
    std::string id;       ///< One of `protocol::achievementIds`.
    double progress = 0;  ///< 100 completes it.
};

struct LeaderboardEntry {
    int rank = 0;  ///< From 1; equal scores share one.
    std::string name;
    std::int64_t score = 0;
    bool isOwn = false;
};

struct Participant {
    std::string id;  ///< Differs between the two players, and both see the same order.
    std::string displayName;
};

/// Hears what happens in a room, in the order of these declarations. It may be destroyed at any time.
class RoomListener : public Tracked {
public:
    /// Once, when the server has taken the player in and looks for an opponent.
    virtual void OnRoomSetupProgress(float progress) = 0;
    /// A failure closes the room, and nothing follows it.
    virtual void OnRoomConnected(bool success) = 0;
    virtual void OnPeersConnected(const std::vector<std::string>& /*peers*/) {}
    virtual void OnRealTimeMessageReceived(bool isReliable, const std::string& senderId,
                                           std::span<const std::uint8_t> data) = 0;
    virtual void OnParticipantLeft(const Participant& /*participant*/) {}
    /// The opponent has left or is lost. All that came reliably has been delivered.
    virtual void OnPeersDisconnected(const std::vector<std::string>& peers) = 0;
    /// This player's own link to the server is lost after the room connected, which tells nothing of the
    /// opponent. The room is closed, and nothing follows it.
    virtual void OnRoomLost() {}
    /// The answer to `leaveRoom`.
    virtual void OnLeftRoom() = 0;

protected:
    ~RoomListener() = default;
};

/// Sign-in, achievements, leaderboards and two-player rooms, on the game's server:
/// `engine.get<GameServices>()`.
///
/// Every callback comes on the main thread in a later frame, never inside the call that asked for it.
/// Requests are answered in the order in which they were made, so a query sees the reports before it.
class GameServices : public Component {
public:
    // The player

    void signIn(std::function<void(bool success)> done);
    /// Also fails a sign-in that is still running.
    void signOut();
    bool isSignedIn() const { return !displayName_.empty(); }
    /// Empty while signed out.
    const std::string& displayName() const { return displayName_; }

    // Achievements and leaderboards. The server keeps the best value. While signed out, reports are dropped
    // and queries fail.

    void reportProgress(std::string_view achievementId, double progress);
    void reportScore(std::int64_t score, std::string_view leaderboardId);

    /// Receives none when the query failed.
    template <class Entry>
    using ListCallback = std::function<void(std::optional<std::vector<Entry>>)>;
    /// All of them, in the order of `protocol::achievementIds`.
    void loadAchievements(ListCallback<Achievement> done);
    /// The best players, followed by this one when ranked below them.
    void loadLeaderboard(std::string_view leaderboardId, ListCallback<LeaderboardEntry> done);

    // Rooms

    /// Asks for a room with one opponent. A room that is still open is left without a word to its listener.
    void createQuickGame(RoomListener& listener);
    /// Also cancels the wait for an opponent. From here on the listener hears only `OnLeftRoom`. Without an
    /// open room nothing happens.
    void leaveRoom();
    /// Copies the bytes, at most 255. Without an opponent they are dropped.
    void sendToAll(bool isReliable, std::span<const std::uint8_t> data);

    /// From `createQuickGame` until the room is left or fails to connect. A simulated clock keeps to real
    /// time meanwhile.
    bool isRoomOpen() const { return room_ != nullptr; }
    /// The room is open and no opponent has come yet: the time for a waiting screen.
    bool isWaitingForOpponent() const;
    /// This player, once the room has connected.
    std::optional<Participant> self() const;
    /// This player and the opponent, for as long as they are there.
    std::vector<Participant> connectedParticipants() const;

private:
    class Room;
    /// Receives the reply's body, which is empty after a failure.
    using ReplyCallback = std::function<void(const std::string& body)>;

    struct Call {
        std::optional<HttpRequestDef> request;  ///< None for a call that fails without being sent.
        ReplyCallback done;
    };

    struct Ticket {
        std::string code;
        int port = 0;
    };

    void loadTicket(std::function<void(std::optional<Ticket>)> done);
    /// A call that needs the player signed in.
    void call(std::string_view endpoint, HttpForm form, ReplyCallback done = {});
    void enqueue(Call call);
    HttpRequestDef requestFor(std::string_view endpoint, HttpForm form) const;
    Routine workOffCalls();
    void closeRoom();

    std::string displayName_;
    int signOutCount_ = 0;
    std::deque<Call> calls_;  ///< The first one is on its way.
    std::shared_ptr<Room> room_;
    std::shared_ptr<Room>
        closingRoom_;  ///< Kept so that its last messages go out without holding up a frame.
};

}  // namespace vantor
