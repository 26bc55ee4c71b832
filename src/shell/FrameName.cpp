/*
 * Turns a frame's enum value into its text through a table that has to keep the order of
 * `FRAME_NAME`.
 */
#include "shell/FrameName.h"

#include <array>

namespace vantor {

std::string_view nameOf(FRAME_NAME name) {
    static constexpr auto names = std::to_array<std::string_view>(
        {"None",           "MainLobby",     "MainGamePlay",      "MainGameTool",      "MainPlayerMaps",
         "ModalAlert",     "ModalInput",    "ModalGamePause",    "ModalGameClear",    "ModalGameMultiResult",
         "ModalGameAlert", "ModalGameExit", "ModalShop",         "ModalMoreGames",    "ModalCrossGame",
         "ModalReward",    "ModalAttend",   "ModalAchievements", "ModalLeaderboards", "ModalWaitingRoom"});
    // Subtracting `None`, which is -1, moves `None` to entry 0 and `MainLobby` to entry 1. A value
    // beyond the table throws.
    return names.at(static_cast<int>(name) - static_cast<int>(FRAME_NAME::None));
}

}  // namespace vantor
