#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// What the game and the server agree on for accounts, achievements, leaderboards and match rooms.
namespace vantor::protocol {

/// Each endpoint below this path takes a form with the player's "secret" and answers with JSON.
///
/// | endpoint     | further fields | reply                                                   |
/// |--------------|----------------|---------------------------------------------------------|
/// | sign-in      | name           | {name}; an unknown secret becomes a new player          |
/// | progress     | id, progress   | {}                                                      |
/// | achievements |                | [{id, progress}], all of them                           |
/// | score        | id, score      | {}                                                      |
/// | leaderboard  | id             | [{rank, name, score, own}]: the best, then the player's |
/// | ticket       |                | {ticket, port}, to enter a room with                    |
inline constexpr std::string_view servicesPath = "/services/v1/";

inline constexpr std::size_t secretLength = 64;
inline constexpr std::size_t maxNameLength = 20;  ///< In characters.
inline constexpr int leaderboardLength = 25;

inline constexpr std::array<std::string_view, 13> achievementIds = {
    "stars_100", "stars_300", "stars_600",  "stars_900",   "stage_1", "stage_100", "stage_200",
    "stage_300", "matches_1", "matches_50", "matches_100", "maps_1",  "maps_50"};
inline constexpr std::array<std::string_view, 3> leaderboardIds = {"stars", "match_wins", "maps_played"};

/// The first byte of a packet on a room's link. All travel on one channel, which keeps them in order.
enum class RoomPacket : char {
    Enter = 'E',     ///< To the server, first: the ticket.
    Waiting = 'W',   ///< The ticket was good.
    Paired = 'P',    ///< The player's seat, '1' or '2', then the opponent's name.
    Message = 'M',   ///< Bytes for the opponent, or from the opponent.
    PeerLeft = 'L',  ///< Nothing follows this one.
};

inline constexpr std::size_t maxRoomPacketBytes = 256;
/// A link that stays silent for this long is lost, which takes up to two seconds more to notice. A mobile
/// link falls silent for seconds and comes back, and a race has to outlast that.
inline constexpr std::uint32_t roomTimeoutMilliseconds = 10000;
/// However slowly a link answers, one that leaves a packet unanswered for this long is lost.
inline constexpr std::uint32_t roomLongestTimeoutMilliseconds = 30000;
/// Each end asks for an answer this often, also while earlier questions are still unanswered. Otherwise
/// ENet asks again less and less often while a link is silent, so that after an outage of a few seconds the
/// next question might come only once the timeout was up.
inline constexpr std::uint32_t roomPingMilliseconds = 500;

inline std::string roomPacket(RoomPacket kind, std::string_view content = {}) {
    return std::string(1, static_cast<char>(kind)).append(content);
}

}  // namespace vantor::protocol
