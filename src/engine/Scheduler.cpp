/*
 * Runs routines from one wait to the next. `start` runs a routine at once up to its first wait,
 * and the two resume passes continue those that are due. Ending or stopping one only clears its
 * owner; the entry stays until the end-of-frame pass, so indices hold during a walk.
 */
#include "engine/Scheduler.h"

namespace vantor {

RoutineId Scheduler::start(const Component& owner, Routine routine) {
    const RoutineId id{++started_};
    entries_.push_back({std::move(routine), id, &owner});
    resume(entries_.size() - 1);
    return id;
}

void Scheduler::stop(RoutineId id) {
    for (Entry& entry : entries_) {
        if (entry.id == id) entry.owner = nullptr;
    }
}

void Scheduler::stopAll(const Component& owner) {
    for (Entry& entry : entries_) {
        if (entry.owner == &owner) entry.owner = nullptr;
    }
}

void Scheduler::resumeTimed() {
    // The count is fixed first, so routines started during the walk are left for a later one.
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        const Entry& entry = entries_[i];
        const bool isTimed = entry.owner && entry.waitsFor != Wait::Kind::EndOfFrame;
        if (isTimed && entry.waitingSinceFrame < clock_.frame() && entry.due <= now(entry.waitsFor))
            resume(i);
    }
}

void Scheduler::resumeAtEndOfFrame() {
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (entries_[i].owner && entries_[i].waitsFor == Wait::Kind::EndOfFrame) resume(i);
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.owner; });
}

Ticks Scheduler::now(Wait::Kind kind) const {
    return kind == Wait::Kind::GameTime ? clock_.gameTicks() : clock_.realTicks();
}

void Scheduler::resume(std::size_t index) {
    // A copy of the handle, because the entries may move while the routine runs.
    const auto handle = entries_[index].routine.handle_;
    try {
        // Continues the deepest routine being awaited, while `handle` stays the outermost, whose
        // end ends the entry.
        handle.promise().innermost.resume();
    } catch (...) {
        entries_[index].owner = nullptr;
        throw;
    }

    // Looked up only now: the routine may have started others and so moved the entries.
    Entry& entry = entries_[index];
    if (handle.done()) entry.owner = nullptr;
    const Wait& wait = handle.promise().wait;
    entry.waitsFor = wait.kind;
    entry.due = now(wait.kind) + toTicks(wait.time);
    entry.waitingSinceFrame = clock_.frame();
}

}  // namespace vantor
