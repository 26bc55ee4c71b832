#pragma once

#include <thread>
#include <utility>

#include "engine/Clock.h"

namespace vantor {

/// Keeps frames a display's period apart, whether or not presenting a picture waits for the display.
class Pacer {
public:
    /// Sleeps if the frame came early, and returns the time that the next one stands for.
    Seconds next(Seconds period) {
        // A little short of the period, so that a display that does wait sets the pace alone.
        std::this_thread::sleep_until(last_ + period * 0.95);
        const auto now = std::chrono::steady_clock::now();
        owed_ += now - std::exchange(last_, now);
        // Pictures appear evenly although the thread wakes unevenly, so the jitter is carried over.
        const Seconds step = std::chrono::abs(owed_ - period) < period / 4 ? period : owed_;
        owed_ -= step;
        return step;
    }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
    Seconds owed_{};
};

}  // namespace vantor
