/*
 * Fills the dialogs for achievements, leaderboards and the wait for an opponent. The two list
 * dialogs give GameServices the result of the RemoteList's reload, made with a function that turns
 * one entry into one row. Achievement rows mix two sources: the service says whether a goal is
 * reached, the user's own record says how far along it is. The waiting room shows the player's own
 * card and, when it closes during a search, leaves the room.
 */
#include "services/ServiceScreens.h"

#include <fmt/core.h>

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Words.h"
#include "platform/Settings.h"
#include "services/CountryFlags.h"
#include "services/MgrGPG.h"
#include "services/Milestones.h"
#include "services/RemoteList.h"
#include "shell/UserData.h"
#include "shell/Util.h"

namespace vantor {
namespace {

constexpr int medalCount = 3;
/// A shorter bar has no room for its round ends.
constexpr float shortestBar = 0.09f;

// Rank 2 shows medal_2 and hides the number; rank 4 shows no medal and the number 4 instead.
void fillScore(Node& row, const LeaderboardEntry& entry) {
    row.at("outline").setActive(entry.isOwn);
    for (int rank = 1; rank <= medalCount; ++rank) {
        row.at(fmt::format("medal_{}", rank)).setActive(entry.rank == rank);
    }
    row.at("label_rank").setActive(entry.rank > medalCount);
    row.at<Label>("label_rank").setText(std::to_string(entry.rank));
    row.at<Label>("label_name").setText(entry.name);
    row.at<Label>("label_score").setText(rundelLib::UtilString::CommaFormat(std::to_string(entry.score)));
}

}  // namespace

// Achievements

void FrameModalAchievements::OnEnter() {
    FrameBase::OnEnter();
    const auto fill = [this](Node& row, const Achievement& achievement) { fillRow(row, achievement); };
    engine().get<GameServices>().loadAchievements(
        node().at<RemoteList>("contents/list").reload<Achievement>(fill));
}

void FrameModalAchievements::fillRow(Node& row, const Achievement& achievement) const {
    const auto& ids = engine().get<Settings>().achievementIds;
    // The position of the id in the settings ties everything together: it is also the index into
    // milestones and the number in the ACHIEVEMENT_ word. Reordering one list without the others
    // gives rows the wrong texts.
    const auto found = std::ranges::find(ids, achievement.id);
    const auto index = found - ids.begin();
    // A row whose id is not in the settings, or lies past the end of the milestones, is removed,
    // not left blank.
    if (found == ids.end() || index >= std::ssize(milestones)) return row.destroy();

    const Milestone& milestone = milestones[index];
    const std::string task = engine().get<Words>().lookUp(std::string(milestone.task));
    row.setName(achievement.id);
    row.at<Label>("label_name").setWord(fmt::format("ACHIEVEMENT_{}", index));
    row.at<Label>("label_task").setText(replaceAll(task, "{0}", std::to_string(milestone.goal)));

    // The server hears only of the goal, so the way there comes from the record.
    const int count = std::clamp(countOf(milestone.tally, userData()), 0, milestone.goal);
    const float share = static_cast<float>(count) / milestone.goal;
    // The bar runs from 0.09 to 1, so 5 of 10 gives 0.545. A count of zero leaves it empty.
    row.at<Slider>("open/slider").setValue(count > 0 ? std::lerp(shortestBar, 1.f, share) : 0);
    row.at<Label>("open/label_progress").setText(fmt::format("{} / {}", count, milestone.goal));

    // The service alone decides this. A row with a full count stays open until the reported
    // progress is complete.
    const bool isDone = achievement.progress >= completeProgress;
    row.at("open").setActive(!isDone);
    row.at("done").setActive(isDone);
    row.at<Sprite>(isDone ? "done/icon" : "open/icon").setSprite(milestone.icon);
}

// Leaderboards

FrameModalLeaderboards::FrameModalLeaderboards() {
    offer("onClickTab", &FrameModalLeaderboards::onClickTab);
}

void FrameModalLeaderboards::OnEnter() {
    FrameBase::OnEnter();
    showBoard();
}

Node& FrameModalLeaderboards::tab(int index) const {
    return node().at(fmt::format("contents/tab_{}", index));
}

void FrameModalLeaderboards::onClickTab(Node& clicked) {
    playFX("sn1");
    for (int i = 0; i < leaderboardCount; ++i) {
        // The tab is recognised by its address. A click from another node keeps the current board
        // and just loads it again.
        if (&clicked == &tab(i)) board_ = i;
    }
    showBoard();
}

void FrameModalLeaderboards::showBoard() {
    for (int i = 0; i < leaderboardCount; ++i) {
        tab(i).at<Sprite>().setSprite(i == board_ ? "ui_tab_on" : "ui_tab_off");
    }
    engine().get<GameServices>().loadLeaderboard(
        gameService(engine()).getLeaderboardID(board_),
        node().at<RemoteList>("contents/list").reload<LeaderboardEntry>(fillScore));
}

// The waiting room

void FrameModalWaitingRoom::OnEnter() {
    FrameBase::OnEnter();
    const Node& own = node().at("contents/card_own");
    own.at<Label>("label_name").setText(engine().get<GameServices>().displayName());
    own.at<Sprite>("sprite_flag").setSprite(flagSprite(engine(), userData().mLocale));
}

void FrameModalWaitingRoom::OnLeave() {
    FrameBase::OnLeave();
    // The room is given up only while the search still runs; a screen that closes after it has
    // ended leaves the room alone.
    if (engine().get<GameServices>().isWaitingForOpponent()) gameService(engine()).LeaveRoom();
}

}  // namespace vantor
