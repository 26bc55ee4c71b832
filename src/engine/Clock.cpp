/*
 * Cuts each frame's time into fixed steps: `beginFrame` banks game time in `unstepped_`, then
 * `nextFixedStep` is called until it returns false, which also sets `dt_` back to the frame's. A
 * 50 ms frame at scale 1 takes two steps and leaves 10 ms, a `stepFraction` of 0.5.
 */
#include "engine/Clock.h"

#include <algorithm>

namespace vantor {
namespace {

constexpr float inSeconds(Ticks time) {
    return static_cast<float>(Seconds(time).count());
}

}  // namespace

Ticks toTicks(Seconds time) {
    // Negated so that NaN, which fails every comparison, gives 0 too.
    if (!(time.count() > 0)) return {};
    return std::chrono::round<Ticks>(std::min<Seconds>(time, std::chrono::years(100)));
}

void Clock::setTimeScale(float scale) {
    timeScale_ = scale > 0 ? std::min(scale, highestTimeScale) : 0;
}

float Clock::stepFraction() const {
    return std::min(1.f, inSeconds(unstepped_) / inSeconds(fixedStep));
}

void Clock::beginFrame(Seconds elapsed) {
    const Ticks real = std::min(toTicks(elapsed), longestFrame);
    const Ticks game = toTicks(Seconds(real) * timeScale_);
    real_ += real;
    game_ += game;
    unstepped_ += game;
    realDt_ = inSeconds(real);
    dt_ = frameDt_ = inSeconds(game);
    ++frame_;
}

bool Clock::nextFixedStep() {
    if (timeScale_ == 0) unstepped_ %= fixedStep;
    inFixedStep_ = unstepped_ >= fixedStep;
    dt_ = inFixedStep_ ? inSeconds(fixedStep) : frameDt_;
    if (inFixedStep_) {
        unstepped_ -= fixedStep;
        ++step_;
    }
    return inFixedStep_;
}

}  // namespace vantor
