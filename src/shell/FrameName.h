#pragma once

#include <string_view>

namespace vantor {

/// The class of a frame is "Frame" and its name; its template is "Prefabs/Frame" and its name.
enum class FRAME_NAME {
    None = -1,
    MainLobby,
    MainGamePlay,
    MainGameTool,
    MainPlayerMaps,
    ModalAlert,
    ModalInput,
    ModalGamePause,
    ModalGameClear,
    ModalGameMultiResult,
    ModalGameAlert,
    ModalGameExit,
    ModalShop,
    ModalMoreGames,
    ModalCrossGame,
    ModalReward,
    ModalAttend,
    ModalAchievements,
    ModalLeaderboards,
    ModalWaitingRoom,
};

enum class FRAME_TYPE { None = -1, Main, Sub, Modal };

/// "MainLobby" for `MainLobby`.
std::string_view nameOf(FRAME_NAME name);

}  // namespace vantor
