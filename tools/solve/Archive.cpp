/*
 * Stores each new moment of a search with the beats that led there and a snapshot, and chooses
 * where to go on. offer finds the entry by its moment, store fills it, and enrol adds a pointer to
 * it to four groupings. pick takes one grouping at random and lets it choose; pickEarly looks only
 * at one place. The entries live in a deque, so the pointers stay valid as it grows.
 */
#include "solve/Archive.h"

#include <cmath>

namespace vantor {
namespace {

/// A way to a known moment has to save this many beats to be worth a new snapshot.
constexpr std::size_t worthwhileSaving = 4;
/// Each star makes a group this much more interesting.
constexpr double starWeight = 2;
constexpr int beatsPerBounce = 7;

std::size_t bytesOf(const Archive::Entry& entry) {
    return entry.beats.size() + entry.snapshot.words.size() * (sizeof(std::uint32_t) + sizeof(std::uint64_t));
}

bool isBetter(const Situation& situation, std::size_t beats, const Archive::Entry& known) {
    // Fewer losses win at any length. With equal losses and a known way of 20 beats, 16 beats are
    // enough and 17 are not.
    if (situation.losses != known.situation.losses) return situation.losses < known.situation.losses;
    return beats + worthwhileSaving <= known.beats.size();
}

}  // namespace

bool Archive::offer(const Situation& situation, const std::vector<Steer>& beats) {
    Entry*& entry = byMoment_[situation.moment];
    if (entry) {
        // Overwritten in place and not enrolled again, as the groupings already point to this
        // entry.
        if (isBetter(situation, beats.size(), *entry)) store(*entry, situation, beats);
        return false;
    }
    entry = &entries_.emplace_back();
    store(*entry, situation, beats);

    enrol(*entry);
    return true;
}

void Archive::enrol(Entry& entry) {
    // The coarse groupings push on into new ground however many ways the blocks can stand; the fine ones
    // give each of those ways its chance.
    const Situation& situation = entry.situation;
    groupings_[byLoot].add(situation.withCell(situation.loot), entry);
    groupings_[byProgress].add(situation.withCell(situation.progress), entry);
    groupings_[byPlace].add(situation.place(), entry);
    groupings_[byWorld].add(situation.world, entry);
}

const Archive::Entry& Archive::furthest() const {
    // Going backwards makes the newest entry win a tie, since max_element returns the first of
    // equals. The archive must not be empty.
    return *std::max_element(entries_.rbegin(), entries_.rend(), [](const Entry& a, const Entry& b) {
        return a.situation.stars < b.situation.stars;
    });
}

void Archive::thin() {
    Archive kept;
    for (const std::vector<Entry*>& group : groupings_[byProgress].groups()) {
        Entry* soonest = std::ranges::min(group, {}, [](const Entry* entry) { return entry->beats.size(); });
        // An entry belongs to exactly one progress group, so none is moved from twice. Its picks
        // move along, but the groups' attention starts again at zero. References handed out before
        // thin are no longer valid.
        Entry& entry = kept.entries_.emplace_back(std::move(*soonest));
        kept.byMoment_[entry.situation.moment] = &entry;
        kept.bytes_ += bytesOf(entry);
        kept.enrol(entry);
    }
    *this = std::move(kept);
}

const Archive::Entry& Archive::pick(Random& random) {
    return groupings_[static_cast<std::size_t>(random.below(std::ssize(groupings_)))].pick(random);
}

const Archive::Entry* Archive::pickEarly(std::uint64_t place, Random& random) const {
    // The random part is 0 to 6 beats, so near ties are broken by chance: 24 beats can win against
    // 20, but 27 cannot.
    const auto lateness = [&](const Entry* entry) {
        return std::ssize(entry->beats) + random.below(beatsPerBounce);
    };
    const Entry* best = nullptr;
    auto least = std::numeric_limits<std::ptrdiff_t>::max();
    for (const Entry* entry : groupings_[byPlace].group(place)) {
        if (const auto late = lateness(entry); late < least) std::tie(best, least) = std::pair(entry, late);
    }
    return best;
}

void Archive::store(Entry& entry, const Situation& situation, const std::vector<Steer>& beats) {
    bytes_ -= bytesOf(entry);
    // Captures the state as it is now, so offer must be called while the game still stands in this
    // situation. It also sets picks back to 0.
    entry = {situation, beats, rewindable::snapshot()};
    bytes_ += bytesOf(entry);
}

void Archive::Grouping::add(std::uint64_t key, Entry& entry) {
    const auto [place, isNew] = groupOf_.emplace(key, groups_.size());
    if (isNew) {
        // The new group's index goes into the map and the queue before the group is appended. With
        // an attention of 0 it comes ahead of any group already picked.
        turns_.push({0, groups_.size()});
        groups_.emplace_back();
    }
    groups_[place->second].push_back(&entry);
}

std::span<Archive::Entry* const> Archive::Grouping::group(std::uint64_t key) const {
    const auto found = groupOf_.find(key);
    return found == groupOf_.end() ? std::span<Entry* const>() : groups_[found->second];
}

Archive::Entry& Archive::Grouping::pick(Random& random) {
    const Turn turn = turns_.top();
    turns_.pop();
    const std::vector<Entry*>& group = groups_[turn.group];
    // A pick adds 1 for a group without stars, but 0.125 for one with 3, which thus gets about
    // eight turns for each one of the other. The first entry's stars stand for the group.
    turns_.push({turn.attention + std::pow(starWeight, -group.front()->situation.stars), turn.group});

    const auto draw = [&] {
        return group[static_cast<std::size_t>(random.below(static_cast<int>(group.size())))];
    };
    // Always taking the least tried would pick the newest, and the runs would grow ever longer.
    const auto cost = [](const Entry* entry) {
        // An earlier pick weighs as much as 7 beats: 10 beats picked 3 times cost 31, and lose to
        // 25 beats never picked.
        return entry->picks * beatsPerBounce + std::ssize(entry->beats);
    };
    Entry* picked = std::ranges::min({draw(), draw(), draw(), draw()}, {}, cost);
    ++picked->picks;
    return *picked;
}

}  // namespace vantor
