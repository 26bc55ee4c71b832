#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "common/Text.h"

/// What the game and the server agree on for shared maps, rewards, consent and promotion.
namespace vantor::protocol {

inline constexpr std::string_view mapBasePath = "/www-vantor/v1/index.php/";
inline constexpr std::string_view rewardPath = "/QuarvelGameData/GameReward.aspx";
inline constexpr std::string_view consentPagePath = "/GdprServer/aosdesc.html";
/// The files in the folder "moregame" of the server's data folder are served below this path.
inline constexpr std::string_view promotionPath = "/moregame/";
inline constexpr std::string_view promotionIndexPath = "/moregame/main.json";

/// The values of "status" in a reply of the map server, which sends no other: any other closes the game.
namespace status {
inline constexpr int ok = 0;
inline constexpr int noMap = -204;
/// Also for any upload that the server refuses: the player keeps the map and may try again.
inline constexpr int titleUsed = -1000;
}  // namespace status

inline constexpr int mapsPerPage = 20;
inline constexpr std::size_t maxTitleLength = 30;  ///< In characters.
inline constexpr std::size_t maxMapBytes = 64 * 1024;

/// A stage text travels as one line.
inline std::string mapToWire(std::string_view stageText) {
    return replaceAll(stageText, "\r\n", "|");
}

inline std::string mapFromWire(std::string_view wireText) {
    return replaceAll(wireText, "|", "\r\n");
}

}  // namespace vantor::protocol
