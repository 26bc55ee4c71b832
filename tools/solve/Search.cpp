#include "solve/Search.h"

#include <fmt/core.h>

#include <ctime>

#include "drive/Driver.h"
#include "gameplay/GamePlayObject.h"

namespace vantor {
namespace {

constexpr int framesPerSecond = 60;
/// A try is given up after this many beats without anything new.
constexpr int fruitlessBeats = 24;
constexpr std::size_t memoryLimit = std::size_t{1} << 30;
constexpr Seconds progressInterval = 5s;
/// The first solution wanders; this much more time goes into a shorter one.
constexpr Seconds polishing = 0.5s;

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
    rewindable::rewind(rewindable::moveOrigin());
    archive_.offer(observer_.observe(), {});
}

std::optional<std::string> Search::run() {
    Seconds deadline = processorTime() + def_.budget;
    Seconds nextReport = processorTime() + progressInterval;
    for (Seconds now{}; now < deadline && archive_.bytes() < memoryLimit; now = processorTime()) {
        for (int i = 0; i < 20; ++i) explore(archive_.pick(random_));
        if (solution_) deadline = std::min(deadline, processorTime() + polishing);
        if (now < nextReport) continue;
        nextReport += progressInterval;
        def_.onProgress(progress());
    }
    rewindable::rewind(archive_.entries().front().snapshot);
    return solution_;
}

void Search::explore(const Archive::Entry& from) {
    rewindable::rewind(from.snapshot);
    beats_ = from.beats;
    RandomSteering steering(random_, beats_.empty() ? Steer::None : beats_.back());

    for (int beatsLeft = fruitlessBeats; beatsLeft > 0; --beatsLeft) {
        const int framesBefore = static_cast<int>(beats_.size()) * framesPerBeat;
        if (framesBefore + framesPerBeat >= framesToBeat_) return;
        beats_.push_back(steering.next(game_.getBallActionState() != GAME_PLAY_BALL_ACTION_STATE::None));
        const int frames = framesBefore + playBeat(beats_.back());

        if (game_.getBallState() == GAME_PLAY_BALL_STATE::Clear) {
            mostStarsAtFlag_ = std::max(mostStarsAtFlag_, game_.gainStarCount);
            if (game_.gainStarCount < observer_.starCount()) return;
            solution_ = toScript(beats_, frames);
            framesToBeat_ = frames;
        }
        if (!game_.isPlaying()) return;
        mostStars_ = std::max(mostStars_, game_.gainStarCount);
        if (archive_.offer(observer_.observe(), beats_)) beatsLeft = fruitlessBeats;
    }
}

int Search::playBeat(Steer steer) {
    const rewindable::Scope scope;
    driver_.engine().input().reportKey(Key::Left, steer == Steer::Left);
    driver_.engine().input().reportKey(Key::Right, steer == Steer::Right);
    int frames = 0;
    for (; frames < framesPerBeat && game_.isPlaying(); ++frames) {
        // Effects change nothing in the game, and would be most of a snapshot.
        game_.destroyAllPlayEffect();
        driver_.frames();
    }
    framesPlayed_ += frames;
    return frames;
}

std::string Search::progress() const {
    return fmt::format(
        "{} of {} stars, {}; {} moments in {} frames", mostStars_, observer_.starCount(),
        mostStarsAtFlag_ < 0 ? "never at the flag" : fmt::format("at the flag with {}", mostStarsAtFlag_),
        archive_.entries().size(), framesPlayed_);
}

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
