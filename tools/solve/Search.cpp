/*
 * Plays the game at random from archived moments until some run of keys takes every star and
 * clears the stage, then sweeps along that run to shorten it. Each exploration rewinds the heap to
 * an entry's snapshot, plays on beat by beat and offers every moment still in play back to the
 * archive, from which later ones start. Solutions only get shorter, as framesToBeat_ falls with
 * each. The look for stranded balls draws on the archive that run() has filled, and continues from
 * its entries in the same way.
 */
#include "solve/Search.h"

#include <fmt/core.h>

#include <ctime>
#include <ranges>
#include <unordered_set>

#include "drive/Driver.h"
#include "gameplay/GamePlayObject.h"

namespace vantor {
namespace {

constexpr int framesPerSecond = 60;
constexpr int searchingBeats = 24;
constexpr int shorteningBeats = 8;
constexpr int triesPerPlace = 16;
constexpr int mostSweeps = 3;
constexpr std::size_t memoryLimit = std::size_t{1} << 30;
constexpr Seconds sweepInterval = 1s;
constexpr Seconds progressInterval = 5s;
/// The search gives up when this share of its time has brought the ball to no new place.
constexpr double barrenShare = 0.4;
/// A stranded ball bounces on alive this long in each of this many continuations.
constexpr int strandedBeats = 20 * framesPerSecond / framesPerBeat;
constexpr int strandedTries = 8;
/// The processor time in which a ball that random play left idle has to get something done to count as free,
/// and the count of continuations in its place when the search counts rounds.
constexpr Seconds escapeTime = 2s;
constexpr int escapeTries = 400;
/// When the search counts rounds: how often it sweeps along its furthest run.
constexpr int roundsPerSweep = 8;

std::uint64_t placeWithPickups(const Situation& situation) {
    return mix(situation.place(), situation.pickups);
}

Seconds processorTime() {
    return Seconds(static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
}

}  // namespace

Search::Search(Driver& driver, SearchDef def)
    : driver_(driver),
      game_(MgrGamePlay::Instance(driver.engine())),
      def_(std::move(def)),
      observer_(game_),
      random_(def_.seed),
      framesToBeat_(toInt(def_.longestRun.count() * framesPerSecond)) {
    rewindable::markOrigin();
    // The first steps build the physics' tables, which every later snapshot would carry.
    playBeat(Steer::None);
    // moveOrigin sets the origin after that beat and returns the way back, so this stands the game
    // at the start again. The entry offered next serves as the start of the attempt throughout,
    // and its snapshot holds only as long as the origin does not move again.
    rewindable::rewind(rewindable::moveOrigin());
    archive_.offer(observer_.observe(), {});
}

std::optional<std::string> Search::run() {
    const Seconds start = processorTime();
    Seconds lastNews = start;
    Seconds lastSweep = start;
    Seconds lastReport = start;
    const bool countsRounds = def_.rounds > 0;
    for (int round = 0, lastNewRound = 0; solution_.empty() || def_.exploresAll; ++round) {
        const std::size_t places = archive_.placeCount();
        for (int i = 0; i < 20; ++i) explore(archive_.pick(random_), searchingBeats);

        const Seconds now = processorTime();
        if (archive_.placeCount() > places) std::tie(lastNews, lastNewRound) = std::pair(now, round);
        // With 100 rounds this stops after the hundredth, or once more than 40 have passed since
        // the last that found a new place. A budget in processor time works alike.
        if (countsRounds ? round + 1 >= def_.rounds || round - lastNewRound > def_.rounds * barrenShare
                         : now - start > def_.budget || now - lastNews > def_.budget * barrenShare)
            break;
        if (archive_.bytes() > memoryLimit) archive_.thin();
        if (countsRounds ? round % roundsPerSweep == roundsPerSweep - 1 : now - lastSweep > sweepInterval) {
            shorten(archive_.furthest().beats);
            lastSweep = processorTime();
        }
        if (now - lastReport < progressInterval) continue;
        lastReport = now;
        def_.onProgress(progress());
    }
    // Each sweep follows the solution that the one before left, and the loop ends early when a
    // sweep has not lowered framesToBeat_.
    for (int sweep = 0, before = 0; sweep < mostSweeps && !solution_.empty() && before != framesToBeat_;
         ++sweep) {
        before = framesToBeat_;
        shorten(solution_);
    }
    rewindable::rewind(archive_.entries().front().snapshot);
    return solution_.empty() ? std::nullopt : std::optional(toScript(solution_, framesToBeat_));
}

// Replays the run from the start and observes before each beat, so the moment after the last one,
// such as the clear, is left out. Searching the list each time keeps the order of first arrival.
std::vector<std::uint64_t> Search::placesAlong(const std::vector<Steer>& run, bool withPickups) {
    rewindable::rewind(archive_.entries().front().snapshot);
    std::vector<std::uint64_t> route;
    for (const Steer steer : run) {
        const Situation now = observer_.observe();
        const std::uint64_t place = withPickups ? placeWithPickups(now) : now.place();
        if (std::ranges::count(route, place) == 0) route.push_back(place);
        playBeat(steer);
    }
    return route;
}

void Search::shorten(std::vector<Steer> run) {
    for (const std::uint64_t place : placesAlong(run)) {
        for (int i = 0; i < triesPerPlace; ++i) {
            if (const auto* entry = archive_.pickEarly(place, random_)) explore(*entry, shorteningBeats);
        }
    }
}

// The entry is read only before the loop, since the offers in it can change the archive where the
// entry lies. beats_ grows with no Scope open, so it is not part of what a rewind puts back.
void Search::explore(const Archive::Entry& from, int fruitlessBeats) {
    rewindable::rewind(from.snapshot);
    beats_ = from.beats;
    isOutOfSight_ = false;
    RandomSteering steering(random_, beats_.empty() ? Steer::None : beats_.back());

    for (int beatsLeft = fruitlessBeats; beatsLeft > 0; --beatsLeft) {
        const int framesBefore = static_cast<int>(beats_.size()) * framesPerBeat;
        // Even a full next beat has to end below the length to beat, so a solution found here is
        // shorter than the one it replaces.
        if (framesBefore + framesPerBeat >= framesToBeat_) return;
        beats_.push_back(steering.next(game_.getBallActionState() != GAME_PLAY_BALL_ACTION_STATE::None));
        const int frames = framesBefore + playBeat(beats_.back());
        // A person cannot steer a ball that they cannot see.
        if (isOutOfSight_) return;

        if (game_.getBallState() == GAME_PLAY_BALL_STATE::Clear) {
            mostStarsAtFlag_ = std::max(mostStarsAtFlag_, game_.gainStarCount);
            if (game_.gainStarCount < observer_.starCount()) return;
            solution_ = beats_;
            framesToBeat_ = frames;
        }
        if (!game_.isPlaying()) return;
        mostStars_ = std::max(mostStars_, game_.gainStarCount);
        // News starts the count anew. The loop's own step then takes one off, so a limit of 24
        // leaves 23 more beats to find the next.
        if (archive_.offer(observer_.observe(), beats_)) beatsLeft = fruitlessBeats;
    }
}

// The open Scope puts what the game allocates on the heap that is rewound. Both keys are reported
// each time, which lets go of the one held before.
int Search::playBeat(Steer steer) {
    const rewindable::Scope scope;
    driver_.engine().input().reportKey(Key::Left, steer == Steer::Left);
    driver_.engine().input().reportKey(Key::Right, steer == Steer::Right);
    int frames = 0;
    for (; frames < framesPerBeat && game_.isPlaying(); ++frames) {
        // Effects change nothing in the game, and would be most of a snapshot.
        game_.destroyAllPlayEffect();
        driver_.frames();
        // Asked only while play goes on, so a ball that leaves the picture as the attempt ends
        // does not count.
        isOutOfSight_ = isOutOfSight_ || (game_.isPlaying() && !game_.ballObject->isInSight());
    }
    framesPlayed_ += frames;
    return frames;
}

bool Search::hasTimeLeft(Seconds start, Seconds budget, int tries, int mostTries) const {
    return def_.rounds > 0 ? tries < mostTries : processorTime() - start < budget;
}

// Takes one archived moment for each place off the solution, tries plain continuations first, and
// runs the longer lookAhead only where those got nowhere. The pointers in the sample hold because
// nothing here offers to archive_.
std::vector<Stranding> Search::findStranded(Seconds budget) {
    const Seconds start = processorTime();
    std::vector<const Archive::Entry*> sample;
    // The solution's places lead on to the flag. A ball that has spent its items elsewhere may stand in the
    // same place with no way on, so the places are told apart by what is gone.
    const std::vector<std::uint64_t> route = placesAlong(solution_, true);
    std::unordered_set<std::uint64_t> places(route.begin(), route.end());
    for (const Archive::Entry& entry : archive_.entries()) {
        if (places.insert(placeWithPickups(entry.situation)).second) sample.push_back(&entry);
    }
    // Shuffled, so that a budget that runs out early has not seen just the archive's first
    // entries.
    for (std::size_t i = sample.size(); i > 1; --i) {
        std::swap(sample[i - 1], sample[static_cast<std::size_t>(random_.below(static_cast<int>(i)))]);
    }

    std::vector<Stranding> found;
    std::unordered_map<std::uint64_t, std::size_t> byWorld;
    for (const Archive::Entry* entry : sample) {
        if (def_.rounds == 0 && processorTime() - start > budget) break;
        // A ball that lives on untouched but dies as soon as it is steered is stranded too, if all that is
        // left for it is to be steered off the stage.
        const Ending untouched = playOn(*entry, false);
        if (untouched == Ending::GetsOn) continue;
        // Getting on is an escape, and so is dying when the untouched ball dies too. Where the
        // untouched ball lives on, a steered death is none, and the next try follows.
        const auto escapes = [&](int) {
            const Ending ending = playOn(*entry, true);
            return ending == Ending::GetsOn || (ending == Ending::Dies && untouched == Ending::Dies);
        };
        if (std::ranges::any_of(std::views::iota(0, strandedTries), escapes)) continue;
        const Situation& situation = entry->situation;
        const std::uint64_t world = mix(situation.world, situation.pickups);
        // A world already reported only gains a place. One from which lookAhead got on is not
        // remembered, so its other places are still searched.
        if (const auto known = byWorld.find(world); known != byWorld.end()) {
            ++found[known->second].places;
        } else if (const Outlook outlook = lookAhead(*entry); outlook != Outlook::GetsOn) {
            byWorld.emplace(world, found.size());
            // lookAhead leaves the game at some other moment, and spent() reads the running game.
            rewindable::rewind(entry->snapshot);
            found.push_back({situation.cell, situation.stars, observer_.spent(), outlook == Outlook::CanDie});
        }
    }
    rewindable::rewind(archive_.entries().front().snapshot);
    return found;
}

Search::Ending Search::playOn(const Archive::Entry& from, bool steers) {
    rewindable::rewind(from.snapshot);
    RandomSteering steering(random_, from.beats.empty() ? Steer::None : from.beats.back());
    for (int beat = 0; beat < strandedBeats; ++beat) {
        playBeat(steers ? steering.next(game_.getBallActionState() != GAME_PLAY_BALL_ACTION_STATE::None)
                        : Steer::None);
        if (game_.getBallState() == GAME_PLAY_BALL_STATE::Clear) return Ending::GetsOn;
        if (!game_.isPlaying()) return Ending::Dies;
        // Progress leaves out the ball's place and the moved blocks, so merely rolling about or
        // pushing a block is not getting on.
        if (observer_.observe().progress != from.situation.progress) return Ending::GetsOn;
    }
    return Ending::LivesOn;
}

Search::Outlook Search::lookAhead(const Archive::Entry& from) {
    // A search of its own, as the main one but with any news as its goal.
    Outlook outlook = Outlook::Stuck;
    Archive near;
    rewindable::rewind(from.snapshot);
    near.offer(from.situation, from.beats);
    const Seconds start = processorTime();
    for (int tries = 0; hasTimeLeft(start, escapeTime, tries, escapeTries); ++tries) {
        const Archive::Entry& entry = near.pick(random_);
        rewindable::rewind(entry.snapshot);
        // Copied, as the offers below can change the archive where the entry lies.
        std::vector<Steer> beats = entry.beats;
        RandomSteering steering(random_, beats.empty() ? Steer::None : beats.back());
        for (int beatsLeft = searchingBeats; beatsLeft > 0; --beatsLeft) {
            beats.push_back(steering.next(game_.getBallActionState() != GAME_PLAY_BALL_ACTION_STATE::None));
            playBeat(beats.back());
            if (game_.getBallState() == GAME_PLAY_BALL_STATE::Clear) return Outlook::GetsOn;
            if (!game_.isPlaying()) {
                // A death is only noted and the tries go on, since a later one that gets on
                // outweighs it.
                outlook = Outlook::CanDie;
                break;
            }
            const Situation now = observer_.observe();
            if (now.progress != from.situation.progress) return Outlook::GetsOn;
            if (near.offer(now, beats)) beatsLeft = searchingBeats;
        }
    }
    return outlook;
}

// mostStarsAtFlag_ starts at -1, which tells a flag never reached from one reached with 0 stars.
std::string Search::progress() const {
    return fmt::format(
        "{} of {} stars, {}; {} moments in {} frames", mostStars_, observer_.starCount(),
        mostStarsAtFlag_ < 0 ? "never at the flag" : fmt::format("at the flag with {}", mostStarsAtFlag_),
        archive_.entries().size(), framesPlayed_);
}

// The dot sorts before the digits, so the larger mark wins: a cell reached with 0 and then 2 stars
// shows 2. Objects that block the way and do not move overwrite any mark with #, while the others
// show only on cells still marked by a dot.
std::string Search::reachedMap() const {
    const GridMapData& stage = game_.currentGridMapData;
    std::vector<std::string> rows(stage.cellCountY, std::string(stage.cellCountX, '.'));
    for (const Archive::Entry& entry : archive_.entries()) {
        const auto [x, y] = entry.situation.cell;
        if (stage.contains(x, y))
            rows[y][x] = std::max(rows[y][x], static_cast<char>('0' + entry.situation.stars));
    }
    for (const GamePlayObject* object : game_.objectActivities.objects()) {
        if (!stage.contains(object->startX, object->startY)) continue;
        char& mark = rows[object->startY][object->startX];
        if (!object->canPass() && !object->isMover) {
            mark = '#';
        } else if (mark == '.') {
            mark = object->is(GAME_PLAY_OBJECT_TYPE::EndFlag) ? 'E' : '?';
        }
    }
    std::string map;
    for (const std::string& row : rows) map += row + '\n';
    return map;
}

}  // namespace vantor
