#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/Random.h"

namespace vantor {

/// The key that is held for one beat.
enum class Steer : std::uint8_t { None, Left, Right };

/// Keys change no faster than a person could change them.
inline constexpr int framesPerBeat = 6;

/// The driver's `key` and `frames` lines for the first `frames` frames of these beats.
std::string toScript(std::span<const Steer> beats, int frames);

/// Steers at random as a player might: it holds keys for a while, and double-taps when there is an item to
/// use.
class RandomSteering {
public:
    RandomSteering(Random& random, Steer held);

    Steer next(bool holdsItem);

private:
    Random& random_;
    Steer held_;
    /// A key is held for about this many beats.
    int patience_;
    Steer tapSide_ = Steer::None;
    int tapBeatsLeft_ = 0;
};

}  // namespace vantor
