#pragma once

#include <cstdint>
#include <string>

namespace vantor {
class Engine;
}

/// The game's constants.
namespace vantor::GameDefine {

inline constexpr float SCREEN_WIDTH = 1020;
inline constexpr float SCREEN_HEIGHT = 720;

/// Stage buttons across a page, and down it.
inline constexpr int STAGE_LIST_ROWS = 5;
inline constexpr int STAGE_LIST_COLS = 4;
inline constexpr float STAGE_GROUP_WIDTH = 744;
inline constexpr float STAGE_GROUP_HEIGHT = 529;
inline constexpr float STAGE_ITEM_WIDTH = 140;
inline constexpr float STAGE_ITEM_HEIGHT = 124;
inline constexpr float STAGE_ITEM_GAP = 11;

/// The most stars that a stage gives.
inline constexpr int STAGE_MAX_START_COUNT = 3;
/// Coins for continuing from a save point.
inline constexpr std::int64_t GAME_SAVE_PLAY_COST = 100;

// Ids and links, which the settings give. A link that is not set is empty.

/// Names the game at the reward server.
std::string QUARVEL_GAMEID(Engine& engine);
/// The game in the store: as a "market://" link, and as a web page.
std::string GOOGLE_PLAY_MARKET_URL(Engine& engine);
std::string GOOGLE_PLAY_HTTP_URL(Engine& engine);
std::string APP_STORE_ID(Engine& engine);
/// The two community pages.
std::string FACEBOOK_URL(Engine& engine);
std::string YOUTUBE_URL(Engine& engine);
std::string HELP_KO_URL(Engine& engine);
std::string HELP_GLOBAL_URL(Engine& engine);
std::string igaworksAppKey(Engine& engine);
std::string igaworksHashKey(Engine& engine);

}  // namespace vantor::GameDefine
