/*
 * Reduces the state of a running game to a Situation: counts of stars and losses, and digests that
 * tell whether two moments count as the same. The constructor chooses once which objects to watch,
 * and observe goes through them in that order. The digests are nested, as loot goes into progress,
 * progress into world and world into moment, so a change in one carries on to the next.
 */
#include "solve/Observer.h"

#include <fmt/core.h>

#include "gameplay/GamePlayObject.h"

namespace vantor {
namespace {

using enum GAME_PLAY_OBJECT_TYPE;

/// In cells: what moves or breaks further from the ball than this does not make a moment new.
constexpr int surroundings = 3;
/// So many different sets of broken blocks are kept for each place, since there are too many to keep all.
constexpr unsigned brokenVariants = 3;
/// In world units a second.
constexpr float drifting = 0.2f;

template <class... Values>
std::uint64_t digestOf(Values... values) {
    // The values are mixed from left to right, so their order is part of the digest.
    std::uint64_t digest = 0;
    ((digest = mix(digest, static_cast<std::uint64_t>(values))), ...);
    return digest;
}

bool isStar(const GamePlayObject& object) {
    return object.is(StarItem) || object.is(SwitchStarItem);
}

bool isPickup(const GamePlayObject& object) {
    // Relies on the order of the enumeration: a kind placed between these two counts as a pickup.
    return object.type >= kindNumber(JumpItem_0) && object.type <= kindNumber(Powerful);
}

bool isMagnet(const GamePlayObject* object) {
    return object->type >= kindNumber(MagnetTopBlock) && object->type <= kindNumber(MagnetBottomBlock);
}

}  // namespace

Observer::Observer(const MgrGamePlay& game) : game_(game) {
    const bool hasMagnets = std::ranges::any_of(game.objectActivities.objects(), isMagnet);
    for (const GamePlayObject* object : game.objectActivities.objects()) {
        // In a stage without magnets, these two kinds are left out, so breaking one neither makes
        // a moment new nor counts as a loss.
        if (hasMagnets || !(object->is(NormalBlock) || object->is(MineBlock))) watched_.push_back(object);
        starCount_ += isStar(*object);
    }
}

Situation Observer::observe() const {
    const Vec2 place = game_.ballObject->position();
    const Vec2 velocity = game_.ballObject->currentVeclocity;
    Situation now{.cell = game_.getCoordinate(place), .stars = game_.gainStarCount};

    std::uint64_t moved = 0, broken = 0, nearby = 0;
    for (std::size_t i = 0; i < watched_.size(); ++i) {
        const GamePlayObject& object = *watched_[i];
        const Cell cell = object.cell();
        const bool isNear =
            std::abs(cell.x - now.cell.x) <= surroundings && std::abs(cell.y - now.cell.y) <= surroundings;
        if (!object.node().isActive()) {
            std::uint64_t& gone = isStar(object) ? now.loot : broken;
            // Mixes in the object's index in watched_, and the loop's order is fixed, so the
            // digest tells which objects are gone but not in which order they went.
            gone = mix(gone, i);
            // Whatever is gone and is not a star counts, used items included: two broken blocks
            // and one star taken make 2 losses.
            now.losses += !isStar(object);
            if (isPickup(object)) now.pickups = mix(now.pickups, i);
            if (isNear) nearby = mix(nearby, i);
        } else if (!object.isMover && cell != Cell{object.startX, object.startY}) {
            // Objects that move by themselves are kept out of this digest, or their motion would
            // keep making new worlds. They count only near the ball, and only for the moment.
            moved = digestOf(moved, i, cell.x, cell.y);
        } else if (isNear && (object.isMover || object.is(FlickBlock))) {
            nearby = digestOf(nearby, cell.x, cell.y, object.passActiveState);
        } else if (object.isLauncher && cell == now.cell) {
            nearby = digestOf(nearby, object.shownSpriteName().back());
        }
    }

    now.progress =
        digestOf(now.loot, game_.getBallActionState(), game_.switchElectricShockFlag, game_.switchStarFlag);
    for (const auto& [group, isClosed] : game_.switchNormalFlag) now.progress = mix(now.progress, isClosed);
    now.world = mix(now.progress, moved);
    const Vec2 halfCells = game_.getGridPosition(place) * (2 / unitsPerCell);
    // The sideways speed is reduced to a direction: 0.5 gives 1, 0.1 gives 0 and -0.5 gives -1.
    // The remainder of the broken digest is 0, 1 or 2, so broken blocks out of the ball's reach
    // split a moment into three at most.
    now.moment = digestOf(now.world, toInt(halfCells.x), toInt(halfCells.y),
                          (velocity.x > drifting) - (velocity.x < -drifting), velocity.y > 0,
                          game_.getBallState(), nearby, broken % brokenVariants);
    return now;
}

std::string Observer::spent() const {
    std::string list;
    for (const GamePlayObject* object : watched_) {
        // Gives the place where the object started, which is where the stage's layout has it.
        if (!object->node().isActive())
            list += fmt::format("{}{} at {},{}", list.empty() ? "" : ", ", object->type, object->startX,
                                object->startY);
    }
    // The items are numbered as their kinds, in the same order.
    const int action = static_cast<int>(game_.getBallActionState());
    // Action 0 means that nothing is held. Action 1 gives the number of JumpItem_0 itself, and
    // action 2 the one after it.
    if (action != 0)
        list += fmt::format("{}holding {}", list.empty() ? "" : ", ", kindNumber(JumpItem_0) - 1 + action);
    return list.empty() ? "nothing" : list;
}

}  // namespace vantor
