#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gameplay/Cell.h"

namespace vantor {

class GamePlayObject;
class MgrGamePlay;

constexpr std::uint64_t mix(std::uint64_t digest, std::uint64_t value) {
    digest = (digest ^ (value + 0x9e3779b97f4a7c15)) * 0xbf58476d1ce4e5b9;
    return digest ^ (digest >> 29);
}

/// What tells one moment of an attempt from another, as digests that go from coarse to fine.
struct Situation {
    Cell cell;
    int stars = 0;
    /// How many breakable things are gone. Of two like moments, the one with more left is the better.
    int losses = 0;
    /// Which stars are taken.
    std::uint64_t loot = 0;
    /// Which of the ball's items are taken from the stage, held or spent. Not part of the progress: random
    /// play, which uses an item as soon as it holds one, is free to choose when.
    std::uint64_t pickups = 0;
    /// The loot, the switches and the item held.
    std::uint64_t progress = 0;
    /// The progress, and where the blocks stand that were moved.
    std::uint64_t world = 0;
    /// The world, the ball's place and motion, and what goes on around it.
    std::uint64_t moment = 0;

    std::uint64_t withCell(std::uint64_t digest) const {
        return mix(mix(digest, static_cast<std::uint64_t>(cell.x)), static_cast<std::uint64_t>(cell.y));
    }
    std::uint64_t place() const { return withCell(world); }
};

/// Reads situations off the running game.
class Observer {
public:
    /// At the start of the attempt.
    explicit Observer(const MgrGamePlay& game);

    Situation observe() const;
    /// The kinds and cells of what is taken or broken, and the item held, as a person would list them.
    std::string spent() const;
    /// The stars that a full clear has to bring.
    int starCount() const { return starCount_; }

private:
    const MgrGamePlay& game_;
    /// The objects that can change.
    std::vector<const GamePlayObject*> watched_;
    int starCount_ = 0;
};

}  // namespace vantor
