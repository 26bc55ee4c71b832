#pragma once

#include <chrono>
#include <cstdint>

namespace vantor {

using namespace std::chrono_literals;

using Seconds = std::chrono::duration<double>;
/// Divides a second evenly at every common frame rate, so frames and steps add up without drift.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 705'600'000>>;

/// The nearest whole ticks; NaN and negative times are 0, and huge ones a century.
Ticks toTicks(Seconds time);

/// Real time, and game time that follows it at the time scale. Both stand still within a frame.
class Clock {
public:
    static constexpr Ticks fixedStep = 20ms;
    static constexpr Ticks longestFrame = 100ms;
    static constexpr float highestTimeScale = 100;

    /// Game time since the start.
    Seconds now() const { return game_; }
    Seconds realNow() const { return real_; }
    Ticks gameTicks() const { return game_; }
    Ticks realTicks() const { return real_; }

    /// Seconds of game time in this fixed step, or outside one in this frame.
    float dt() const { return dt_; }
    /// Seconds of real time in this frame.
    float realDt() const { return realDt_; }

    float timeScale() const { return timeScale_; }
    /// Counts from the next frame on, but 0 also drops the fixed steps that this frame still had to take.
    void setTimeScale(float scale);

    std::int64_t frame() const { return frame_; }
    /// The number of the fixed step that is running or ran last.
    std::int64_t step() const { return step_; }
    bool isInFixedStep() const { return inFixedStep_; }
    /// How far game time is from the last fixed step to the next, 0 to 1.
    float stepFraction() const;
    /// Forgets the game time that is left over from the last fixed step, so that what follows meets the
    /// steps in the same rhythm whatever came before.
    void alignSteps() { unstepped_ = {}; }
    /// Moves game time ahead to the next multiple of the period, with no fixed steps on the way.
    void skipToMultipleOf(Ticks period) { game_ += period - game_ % period; }

private:
    friend class Engine;

    void beginFrame(Seconds elapsed);
    /// Enters the next fixed step of this frame, or leaves the last one and returns false.
    bool nextFixedStep();

    Ticks game_{};
    Ticks real_{};
    Ticks unstepped_{};
    std::int64_t frame_ = 0;
    std::int64_t step_ = 0;
    float timeScale_ = 1;
    float dt_ = 0;
    float frameDt_ = 0;
    float realDt_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace vantor
