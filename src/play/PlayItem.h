#pragma once

#include "gameplay/Cell.h"

namespace vantor {

/// The play items, by their index in the player's record.
inline constexpr int blockItem = 0;
inline constexpr int shieldItem = 1;
inline constexpr int parachuteItem = 2;

/// In a tutorial the block and the shield are free, but go only to this cell.
constexpr Cell tutorialCellOf(int item) {
    return item == blockItem ? Cell{11, 9} : Cell{12, 10};
}

}  // namespace vantor
