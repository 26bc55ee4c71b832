#pragma once

#include <array>
#include <deque>
#include <queue>
#include <unordered_map>
#include <vector>

#include "solve/Observer.h"
#include "solve/RewindableHeap.h"
#include "solve/Steering.h"

namespace vantor {

/// The distinct moments that a search has reached, and the choice of the one to go on from.
class Archive {
public:
    struct Entry {
        Situation situation;
        std::vector<Steer> beats;
        rewindable::Snapshot snapshot;
        int picks = 0;
    };

    /// Keeps the present moment if it is new, or reached in a better way. Tells whether it was new.
    bool offer(const Situation& situation, const std::vector<Steer>& beats);
    /// One from the group that has had the least attention, so that the search leans toward what is rare.
    const Entry& pick(Random& random);
    /// A place is a cell in one state of the world. Of the entries there, one of those reached soonest.
    /// Null when there is none.
    const Entry* pickEarly(std::uint64_t place, Random& random) const;
    /// The newest of the entries with the most stars.
    const Entry& furthest() const;
    /// Frees memory: keeps the start, and in each cell the soonest arrival for each kind of progress.
    void thin();
    std::size_t placeCount() const { return groupings_[byPlace].groups().size(); }

    const std::deque<Entry>& entries() const { return entries_; }
    std::size_t bytes() const { return bytes_; }

private:
    /// One way to sort the entries into groups.
    class Grouping {
    public:
        void add(std::uint64_t key, Entry& entry);
        Entry& pick(Random& random);
        std::span<Entry* const> group(std::uint64_t key) const;
        const std::vector<std::vector<Entry*>>& groups() const { return groups_; }

    private:
        struct Turn {
            double attention;
            std::size_t group;
            auto operator<=>(const Turn&) const = default;
        };

        std::unordered_map<std::uint64_t, std::size_t> groupOf_;
        std::vector<std::vector<Entry*>> groups_;
        std::priority_queue<Turn, std::vector<Turn>, std::greater<>> turns_;
    };

    enum { byLoot, byProgress, byPlace, byWorld, groupingCount };

    void enrol(Entry& entry);
    void store(Entry& entry, const Situation& situation, const std::vector<Steer>& beats);

    std::deque<Entry> entries_;
    std::unordered_map<std::uint64_t, Entry*> byMoment_;
    std::array<Grouping, groupingCount> groupings_;
    std::size_t bytes_ = 0;
};

}  // namespace vantor
