#pragma once

#include <vector>

#include "engine/Routine.h"

namespace vantor {

class Component;

/// Keeps the routines that wait, in the order in which they were started.
class Scheduler {
public:
    explicit Scheduler(const Clock& clock) : clock_(clock) {}

    RoutineId start(const Component& owner, Routine routine);
    /// A routine that is running goes on to its next wait.
    void stop(RoutineId id);
    void stopAll(const Component& owner);
    /// Frees every routine; none may be running.
    void clear() { entries_.clear(); }

    void resumeTimed();
    /// Resumes the routines that wait for the end of the frame, and frees those that have ended.
    void resumeAtEndOfFrame();

private:
    struct Entry {
        Routine routine;
        RoutineId id;
        /// Null once the routine has ended or was stopped.
        const Component* owner;
        Wait::Kind waitsFor{};
        Ticks due{};
        std::int64_t waitingSinceFrame = 0;
    };

    Ticks now(Wait::Kind kind) const;
    void resume(std::size_t index);

    const Clock& clock_;
    std::vector<Entry> entries_;
    std::uint64_t started_ = 0;
};

}  // namespace vantor
