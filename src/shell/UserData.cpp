/*
 * Changes the player's record in memory and writes it out through `store`, which saves at once
 * unless a `OneSave` lives. A method that changes several members opens a `OneSave`, or changes
 * the first one directly and lets the last setter save both. Sums of coins stop at the 64-bit
 * limits instead of wrapping.
 */
#include "shell/UserData.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "platform/SecurePreferences.h"
#include "platform/Settings.h"
#include "shell/GameDebug.h"
#include "shell/GameDefine.h"

namespace vantor {
namespace {

/// Where the record's tick counts begin.
constexpr LocalTime firstDay = std::chrono::local_days(std::chrono::year(1) / 1 / 1);

std::int64_t sumOf(std::int64_t total, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    std::int64_t sum = 0;
    // A sum overflows only when both numbers have the same sign, so the sign of `amount` tells
    // which limit was passed.
    if (__builtin_add_overflow(total, amount, &sum)) sum = amount > 0 ? Limits::max() : Limits::min();
    return sum;
}

}  // namespace

UserData& UserData::instance(Engine& engine) {
    return engine.get<UserData>();
}

void UserData::awake() {
    mLanguage = GameDebug::instance(engine()).DEFAULT_LANGUAGE;
    mLocale = GameDebug::instance(engine()).DEFAULT_LOCALE;
}

// Must run before the setters: each saves the whole of `playData`, which holds a new player's
// values until this call.
void UserData::Initialize() {
    playData = UserPlayData::load(engine());
}

/// A developer's delete key empties both stores. The record in memory stays, so the next change writes it
/// back.
void UserData::update() {
    if (!input().wasPressed(Key::Delete) || input().isEditingText() || !engine().get<Settings>().developer)
        return;
    for (Preferences* store :
         {&engine().get<Preferences>(), static_cast<Preferences*>(&engine().get<SecurePreferences>())}) {
        store->clear();
        store->save();
    }
}

void UserData::addCoin(std::int64_t amount) {
    setCoin(sumOf(playData.coin, amount));
}

void UserData::holdReward(std::int64_t coins) {
    if (coins > 0) store(playData.rewardDue, sumOf(playData.rewardDue, coins));
}

void UserData::collectReward(std::int64_t coins) {
    const std::int64_t paid =
        std::clamp<std::int64_t>(coins, 0, std::max<std::int64_t>(playData.rewardDue, 0));
    if (paid == 0) return;
    // Changed without `store`, so that the save in `addCoin` writes both members together.
    playData.rewardDue -= paid;
    addCoin(paid);
}

UserData::OneSave::~OneSave() {
    // Scopes may nest; only the end of the outermost one saves.
    if (--user_.savesHeld_ == 0) UserPlayData::save(user_.engine(), user_.playData);
}

void UserData::buyItems(int itemIndex, int count, std::int64_t price) {
    const OneSave once(*this);
    // An override file may make a pack so large that the sum overflows.
    setItemCount(itemIndex, toInt(0.0 + getItemCount(itemIndex) + count));
    addCoin(-price);
}

int UserData::getTotalStarCount() const {
    int total = 0;
    for (const auto& [stageIndex, stars] : playData.stages) {
        if (stars > 0 && stars <= GameDefine::STAGE_MAX_START_COUNT) total += stars;
    }
    return total;
}

int UserData::getStageState(int stageIndex) const {
    const auto found = std::ranges::find(playData.stages, stageIndex, &std::pair<int, int>::first);
    return found == playData.stages.end() ? -1 : found->second;
}

void UserData::setStageState(int stageIndex, int state) {
    store(playData.stageEntry(stageIndex), state);
}

LocalTime UserData::getAttendTime() const {
    return firstDay + LocalTime::duration(std::max<std::int64_t>(playData.at_t, 0));
}

void UserData::setAttendTime(LocalTime time) {
    store(playData.at_t, (time - firstDay).count());
}

void UserData::attend(int dayIndex, std::int64_t reward, LocalTime time) {
    const OneSave once(*this);
    setAttendDayIndex(dayIndex);
    setAttendTime(time);
    addCoin(reward);
}

}  // namespace vantor
