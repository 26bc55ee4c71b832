#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Clock.h"
#include "solve/Archive.h"

namespace vantor {

class Driver;
class MgrGamePlay;

struct SearchDef {
    std::uint64_t seed = 0;
    /// Processor time, so that a busy machine gives much the same result.
    Seconds budget{};
    /// When above 0, the search counts its rounds in place of processor time, and so does the look for
    /// stranded moments, which then looks at every moment it samples: a seed then gives the same outcome
    /// however busy the machine is.
    int rounds = 0;
    /// A solution has to be shorter than this.
    Seconds longestRun{};
    /// Goes on for the whole budget after a solution is found, to see more of the stage.
    bool exploresAll = false;
    /// Told every few seconds how far the search is.
    std::function<void(const std::string&)> onProgress;
};

/// A moment from which the ball lives on but gets nowhere.
struct Stranding {
    Cell cell;
    int stars = 0;
    /// What is taken or broken, and the item held.
    std::string spent;
    /// Whether a person could end the attempt there by steering into a hazard or a fall.
    bool canDie = false;
    /// How many places in the same state of the world random play left as idle, this one among them.
    int places = 1;
};

/// Looks for keys that take every star and reach the end flag, by playing on at random from the rarest of the
/// moments reached so far.
class Search {
public:
    /// The driver was made on the rewindable heap, and stands at the start of the attempt.
    Search(Driver& driver, SearchDef def);

    /// The driver's lines from here to the clear.
    std::optional<std::string> run();

    /// Archived moments from which random play, for a good while, neither dies, nor clears, nor takes or
    /// switches anything, and from which a short search cannot get anything done either: one for each state
    /// of the world, found within that much processor time.
    std::vector<Stranding> findStranded(Seconds budget);

    /// One line on how far the search has got.
    std::string progress() const;
    /// The stage, with the cells that the ball has reached marked by the most stars that it had there.
    std::string reachedMap() const;

private:
    /// Plays on at random until so many beats have brought nothing new.
    void explore(const Archive::Entry& from, int fruitlessBeats);
    /// The places that the ball passes on that run, in order, each once. With the pickups, a place is told
    /// apart by which of the ball's items are gone from the stage too.
    std::vector<std::uint64_t> placesAlong(const std::vector<Steer>& run, bool withPickups = false);
    /// Random play wanders. This sweeps along a run, going on from the soonest arrival at each of its places.
    void shorten(std::vector<Steer> run);
    enum class Ending { GetsOn, Dies, LivesOn };
    /// How a continuation from there ends: it clears, or takes or switches something; or it dies; or it lives
    /// on for a good while with nothing done. Random keys when it steers, none when it does not.
    Ending playOn(const Archive::Entry& from, bool steers);
    enum class Outlook { GetsOn, CanDie, Stuck };
    /// Whether there is time left in a budget that started then, or so many tries are done.
    bool hasTimeLeft(Seconds start, Seconds budget, int tries, int mostTries) const;
    /// What a short search from there finds: a clear or something taken or switched, else whether the ball
    /// can at least die.
    Outlook lookAhead(const Archive::Entry& from);
    /// Plays one beat, and returns the frames that it took: fewer when the attempt ends.
    int playBeat(Steer steer);

    Driver& driver_;
    MgrGamePlay& game_;
    SearchDef def_;
    Observer observer_;
    Random random_;
    Archive archive_;
    std::vector<Steer> beats_;
    std::vector<Steer> solution_;
    /// What a solution has to beat.
    int framesToBeat_;
    std::int64_t framesPlayed_ = 0;
    int mostStars_ = 0;
    int mostStarsAtFlag_ = -1;
    /// Whether the ball has been out of sight since the attempt went on from the archive.
    bool isOutOfSight_ = false;
};

}  // namespace vantor
