#pragma once

#include <array>
#include <string_view>

namespace vantor {

class Engine;
class UserData;

/// What an achievement counts.
enum class Tally { Stars, Stages, Matches, Maps };

struct Milestone {
    Tally tally;
    int goal;
    /// The word that says what to do; its "{0}" stands for the goal.
    std::string_view task;
    std::string_view icon;
};

/// The achievements, by their index.
inline constexpr std::array<Milestone, 13> milestones{{
    {Tally::Stars, 100, "GOAL_STARS", "icon_star"},
    {Tally::Stars, 300, "GOAL_STARS", "icon_star"},
    {Tally::Stars, 600, "GOAL_STARS", "icon_star"},
    {Tally::Stars, 900, "GOAL_STARS", "icon_star"},
    {Tally::Stages, 1, "GOAL_STAGE", "icon_trophy"},
    {Tally::Stages, 100, "GOAL_STAGE", "icon_trophy"},
    {Tally::Stages, 200, "GOAL_STAGE", "icon_trophy"},
    {Tally::Stages, 300, "GOAL_STAGE", "icon_trophy"},
    {Tally::Matches, 1, "GOAL_MATCH", "icon_race"},
    {Tally::Matches, 50, "GOAL_MATCHES", "icon_race"},
    {Tally::Matches, 100, "GOAL_MATCHES", "icon_race"},
    {Tally::Maps, 1, "GOAL_MAP", "icon_maps"},
    {Tally::Maps, 50, "GOAL_MAPS", "icon_maps"},
}};

inline constexpr double completeProgress = 100;

/// The leaderboards, by their index.
inline constexpr int starsLeaderboard = 0;
inline constexpr int winsLeaderboard = 1;
inline constexpr int mapsPlayedLeaderboard = 2;
inline constexpr int leaderboardCount = 3;

/// How far the record has come.
int countOf(Tally tally, const UserData& user);
/// Posts the highest achievement of that tally that the record has reached, and none below it.
void postHighestMilestone(Engine& engine, Tally tally);
/// Posts the achievement for clearing that very stage, if it has one.
void postStageMilestone(Engine& engine, int stageIndex);

}  // namespace vantor
