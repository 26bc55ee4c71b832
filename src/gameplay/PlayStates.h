#pragma once

namespace vantor {

enum class GAME_PLAY_STATE {
    NONE,
    MULTI_LOADING_WAIT,
    READY,
    PLAY,
    CLEAR,
    DEAD,
    MULTI_WIN,
    MULTI_LOSE,
    MULTI_DRAW,
    PAUSE,
    RESUME,
    SELECTED_ITEM,
    ATTACHED_ITEM,
};

enum class GAME_PLAY_TYPE { NONE, TUTORIAL_PLAY, NORMAL_PLAY, MULTI_PLAY, PLAYER_MAP_PLAY, TOOL_PLAY };

/// What moves the ball.
enum class GAME_PLAY_BALL_STATE {
    None,  ///< Gravity and steering.
    Clear,
    Dead,
    ActionLeft,  ///< A dash.
    ActionRight,
    LaunchReady,  ///< Held by a launcher.
    HorizontalLaunchFlighting,
    PickLaunchFlighting,
    Sticky,
    DropItem,  ///< Under the parachute.
};

constexpr bool isDash(GAME_PLAY_BALL_STATE state) {
    return state == GAME_PLAY_BALL_STATE::ActionLeft || state == GAME_PLAY_BALL_STATE::ActionRight;
}

constexpr bool isLaunchFlight(GAME_PLAY_BALL_STATE state) {
    return state == GAME_PLAY_BALL_STATE::HorizontalLaunchFlighting ||
           state == GAME_PLAY_BALL_STATE::PickLaunchFlighting;
}

/// What a tap does.
enum class GAME_PLAY_BALL_TOUCH_STATE {
    None,  ///< It counts toward a double tap.
    Once,  ///< It frees the ball from a sticky block, or ends its flight.
    Ignore,
};

/// The ball item held.
enum class GAME_PLAY_BALL_ACTION_STATE {
    None,
    DoubleJump_0,  ///< The dash.
    DoubleJump_1,  ///< The high jump.
    Teleport,
    PowerFul,  ///< Survives one hazard.
};

}  // namespace vantor
