#pragma once

#include <cstdint>

/// The game's constants. Its ids and links are settings.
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

}  // namespace vantor::GameDefine
