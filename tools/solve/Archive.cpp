#include "solve/Archive.h"

#include <cmath>

namespace vantor {
namespace {

/// A way to a known moment has to save this many beats to be worth a new snapshot.
constexpr std::size_t worthwhileSaving = 4;
/// Each star makes a group this much more interesting.
constexpr double starWeight = 2;

std::size_t bytesOf(const Archive::Entry& entry) {
    return entry.beats.size() + entry.snapshot.words.size() * (sizeof(std::uint32_t) + sizeof(std::uint64_t));
}

bool isBetter(const Situation& situation, std::size_t beats, const Archive::Entry& known) {
    if (situation.losses != known.situation.losses) return situation.losses < known.situation.losses;
    return beats + worthwhileSaving <= known.beats.size();
}

}  // namespace

bool Archive::offer(const Situation& situation, const std::vector<Steer>& beats) {
    Entry*& entry = byMoment_[situation.moment];
    if (entry) {
        if (isBetter(situation, beats.size(), *entry)) store(*entry, situation, beats);
        return false;
    }
    entry = &entries_.emplace_back();
    store(*entry, situation, beats);

    // The coarse groupings push on into new ground however many ways the blocks can stand; the fine ones
    // give each of those ways its chance.
    const auto cell =
        mix(static_cast<std::uint64_t>(situation.cell.x), static_cast<std::uint64_t>(situation.cell.y));
    groupings_[0].add(mix(situation.loot, cell), *entry);
    groupings_[1].add(mix(situation.progress, cell), *entry);
    groupings_[2].add(mix(situation.world, cell), *entry);
    groupings_[3].add(situation.world, *entry);
    return true;
}

const Archive::Entry& Archive::pick(Random& random) {
    return groupings_[static_cast<std::size_t>(random.below(std::ssize(groupings_)))].pick(random);
}

void Archive::store(Entry& entry, const Situation& situation, const std::vector<Steer>& beats) {
    bytes_ -= bytesOf(entry);
    entry = {situation, beats, rewindable::snapshot()};
    bytes_ += bytesOf(entry);
}

void Archive::Grouping::add(std::uint64_t key, Entry& entry) {
    const auto [place, isNew] = groupOf_.emplace(key, groups_.size());
    if (isNew) {
        turns_.push({0, groups_.size()});
        groups_.emplace_back();
    }
    groups_[place->second].push_back(&entry);
}

Archive::Entry& Archive::Grouping::pick(Random& random) {
    const Turn turn = turns_.top();
    turns_.pop();
    const std::vector<Entry*>& group = groups_[turn.group];
    turns_.push({turn.attention + std::pow(starWeight, -group.front()->situation.stars), turn.group});

    const auto draw = [&] {
        return group[static_cast<std::size_t>(random.below(static_cast<int>(group.size())))];
    };
    Entry* picked = std::min({draw(), draw(), draw()},
                             [](const Entry* a, const Entry* b) { return a->picks < b->picks; });
    ++picked->picks;
    return *picked;
}

}  // namespace vantor
