#pragma once

#include <cstdint>
#include <vector>

/// A heap for the game that can be put back to an earlier moment in microseconds, where a replay or a fork
/// takes milliseconds. It works because one engine, made with `new`, owns all of the game's state. There is
/// one such heap in a process, and one thread uses it.
namespace vantor::rewindable {

/// While one lives, this thread's `new` and the physics take their memory from the rewindable heap.
class Scope {
public:
    Scope();
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
};

/// The words in which the heap differs from its origin.
struct Snapshot {
    std::vector<std::uint32_t> places;
    std::vector<std::uint64_t> words;
};

/// Makes this moment the origin, which an empty snapshot stands for. Only once.
void markOrigin();
/// Makes this moment the origin in place of the last, and returns the snapshot of that one. Earlier snapshots
/// are void. The nearer the origin is to the moments to come, the smaller their snapshots are.
Snapshot moveOrigin();
Snapshot snapshot();
void rewind(const Snapshot& snapshot);

}  // namespace vantor::rewindable
