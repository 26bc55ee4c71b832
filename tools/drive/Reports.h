#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"

/// What the driver's queries answer. States go by the names of their enumerators.
namespace vantor {

struct BallState {
    /// In the grid's local units, y upward.
    float x = 0;
    float y = 0;
    /// In world units a second.
    float vx = 0;
    float vy = 0;

    bool operator==(const BallState&) const = default;
};

struct GameState {
    /// "Entry" or "Game".
    std::string scene;
    /// Such as "MainLobby", or "None".
    std::string screen;
    /// Such as "ModalAlert", bottom first.
    std::vector<std::string> dialogs;
    bool loading = false;
    std::string playState;
    std::string playType;
    std::string ballState;
    std::string actionState;
    BallState ball;
    /// Taken in this attempt.
    int stars = 0;
    std::int64_t coins = 0;
    std::vector<int> items;
    /// Asked for since the last state.
    std::vector<std::string> sounds;
};

/// What the first scene showed before the driver answered it, and what it led to.
struct StartUpSeen {
    /// At the end of some frame, with or without its boxes ticked.
    bool showedTerms = false;
    /// Begun since the game started.
    int loadsOfGame = 0;
};

struct ObjectState {
    int kind = 0;
    int subKind = 0;
    /// The cell that it occupies now.
    int x = 0;
    int y = 0;
    /// In the ball's units.
    Vec2 position;
    std::string sprite;

    bool operator==(const ObjectState&) const = default;
};

struct NodeState {
    bool active = false;
    /// Of the node's own label and sprite, or else of the first active one below it.
    std::string text;
    std::string sprite;
};

}  // namespace vantor
