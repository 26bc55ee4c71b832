#pragma once

#include "gameplay/Cell.h"
#include "gameplay/PlayStates.h"

namespace vantor {

/// The play items, by their index in the player's record.
inline constexpr int blockItem = 0;
inline constexpr int shieldItem = 1;
inline constexpr int parachuteItem = 2;

/// The player is choosing where a block or a shield goes, or has yet to confirm it.
constexpr bool isPlacing(GAME_PLAY_STATE state) {
    return state == GAME_PLAY_STATE::SELECTED_ITEM || state == GAME_PLAY_STATE::ATTACHED_ITEM;
}

/// The numbers, from 1, of the stages that teach the two.
inline constexpr int blockTutorialStage = 6;
inline constexpr int shieldTutorialStage = 7;

/// In a tutorial the block and the shield are free, but go only to this cell.
constexpr Cell tutorialCellOf(int item) {
    return item == blockItem ? Cell{11, 9} : Cell{12, 10};
}

}  // namespace vantor
