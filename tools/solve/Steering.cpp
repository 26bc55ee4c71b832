/*
 * Turns beats into the driver's script lines, and makes up random beats one at a time. Each random
 * beat builds on the one before it.
 */
#include "solve/Steering.h"

#include <fmt/core.h>

#include <algorithm>

namespace vantor {
namespace {

constexpr int patiences[] = {2, 3, 4, 6, 10, 30};
constexpr int beatsBetweenDoubleTaps = 14;

}  // namespace

std::string toScript(std::span<const Steer> beats, int frames) {
    std::string script;
    for (auto run = beats.begin(); run != beats.end();) {
        // Equal neighbours merge into one press: Left, Left, None with 15 frames gives 12 frames
        // of left, then the 3 that remain.
        const auto end = std::find_if(run, beats.end(), [&](Steer steer) { return steer != *run; });
        const int length = std::min(frames, static_cast<int>(end - run) * framesPerBeat);
        const char* key = *run == Steer::Left ? "left" : "right";
        if (*run != Steer::None) script += fmt::format("key down {}\n", key);
        script += fmt::format("frames {}\n", length);
        if (*run != Steer::None) script += fmt::format("key up {}\n", key);
        frames -= length;
        run = end;
    }
    return script;
}

RandomSteering::RandomSteering(Random& random, Steer held)
    : random_(random), held_(held), patience_(patiences[random.below(std::ssize(patiences))]) {
    if (random.below(2) == 0) held_ = static_cast<Steer>(random.below(3));
}

Steer RandomSteering::next(bool holdsItem) {
    if (tapBeatsLeft_ == 0 && holdsItem && random_.below(beatsBetweenDoubleTaps) == 0) {
        tapSide_ = random_.below(2) == 0 ? Steer::Left : Steer::Right;
        // A key already down must come up first: 4 gives None, side, None, side, while 3 gives
        // side, None, side.
        tapBeatsLeft_ = held_ == tapSide_ ? 4 : 3;
    }
    if (tapBeatsLeft_ > 0) return held_ = tapBeatsLeft_-- % 2 == 1 ? tapSide_ : Steer::None;
    // Adding 1 or 2 modulo 3 always changes the key: Left, 1, becomes Right, 2, or None, 0.
    if (random_.below(patience_) == 0)
        held_ = static_cast<Steer>((static_cast<int>(held_) + 1 + random_.below(2)) % 3);
    return held_;
}

}  // namespace vantor
