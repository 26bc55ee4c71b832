#pragma once

#include "engine/Math.h"

namespace vantor {

/// The four ways along the grid, clockwise.
enum class Direction { Up, Right, Down, Left };

constexpr Direction opposite(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 2) % 4);
}

constexpr bool isHorizontal(Direction direction) {
    return direction == Direction::Right || direction == Direction::Left;
}

/// One unit that way in local units, where y grows upward.
constexpr Vec2 unitVector(Direction direction) {
    constexpr Vec2 vectors[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return vectors[static_cast<int>(direction)];
}

/// A place on the grid, counted from the top left: y grows downward.
struct Cell {
    int x = 0;
    int y = 0;

    constexpr Cell operator+(Cell offset) const { return {x + offset.x, y + offset.y}; }
    /// The neighbour on that side.
    constexpr Cell operator+(Direction direction) const {
        constexpr Cell offsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
        return *this + offsets[static_cast<int>(direction)];
    }
    constexpr bool operator==(const Cell&) const = default;
};

/// Stands for no cell at all.
inline constexpr Cell noCell{-1, -1};

}  // namespace vantor
