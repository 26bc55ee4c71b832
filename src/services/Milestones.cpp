/*
 * Turns the player's counts into achievement posts, where the position in `milestones` is the
 * index that gets posted. Both entry points search through `postLastWhere` and differ in their
 * test of the goal.
 */
#include "services/Milestones.h"

#include "engine/Math.h"
#include "services/MgrGPG.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

void postLastWhere(Engine& engine, Tally tally, auto isGoal) {
    // Goals rise within a tally, so the search from the end meets the highest one first: 650 stars
    // post index 2, whose goal is 600.
    for (int index = std::ssize(milestones) - 1; index >= 0; --index) {
        if (milestones[index].tally == tally && isGoal(milestones[index].goal)) {
            return gameService(engine).PostToAchievement(index, completeProgress);
        }
    }
}

}  // namespace

int countOf(Tally tally, const UserData& user) {
    switch (tally) {
    case Tally::Stars: return user.getTotalStarCount();
    case Tally::Stages: return toInt(user.getLastClearStageIndex() + 1.0);
    case Tally::Matches: return user.getMultiPlayCount();
    case Tally::Maps: return user.getMakeMapCount();
    }
    return 0;
}

void postHighestMilestone(Engine& engine, Tally tally) {
    const int count = countOf(tally, UserData::instance(engine));
    postLastWhere(engine, tally, [count](int goal) { return count >= goal; });
}

void postStageMilestone(Engine& engine, int stageIndex) {
    // Stage indices start at 0, so clearing stage index 99 meets the goal of 100.
    postLastWhere(engine, Tally::Stages, [stageIndex](int goal) { return stageIndex == goal - 1; });
}

}  // namespace vantor
