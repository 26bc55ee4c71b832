#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Math.h"
#include "shell/GameComponent.h"
#include "shell/LocalTime.h"
#include "shell/UserPlayData.h"

namespace vantor {

/// The player: ids, language and record. Every change of the record is saved before its setter returns.
class UserData : public GameComponent {
public:
    static UserData& instance(Engine& engine);

    UserPlayData playData;
    /// The installation's id, and its last 12 characters, which the player sees as the user id.
    std::string UUID;
    std::string CSUUID;
    std::string mLanguage;
    /// The network's country code.
    std::string mLocale;
    /// The game time at which a user map, by its id, was recommended or reported in this run.
    std::map<int, Seconds> mRecommendMapPlayTime;
    std::map<int, Seconds> mReportMapPlayTime;

    void Initialize();

    /// Holds back the saves of the setters called while it lives, and saves once at its end, so that a stop
    /// keeps all of their changes or none.
    class OneSave {
    public:
        explicit OneSave(UserData& user) : user_(user) { ++user_.savesHeld_; }
        ~OneSave();
        OneSave(const OneSave&) = delete;
        OneSave& operator=(const OneSave&) = delete;

    private:
        UserData& user_;
    };

    bool hasAppReview() const { return playData.review == 1; }
    void doneAppReview() { store(playData.review, 1); }

    std::int64_t getCoin() const { return playData.coin; }
    void setCoin(std::int64_t value) { store(playData.coin, value); }
    /// A negative amount is a payment.
    void addCoin(std::int64_t amount);

    /// Coins from the reward server wait here, on the disk, until the player confirms them.
    std::int64_t getRewardDue() const { return playData.rewardDue; }
    void holdReward(std::int64_t coins);
    /// Moves that many of the coins that wait, or all if fewer wait, to the player's coins in one save.
    void collectReward(std::int64_t coins);

    int getTotalStarCount() const;
    int GetStageStarTotalCount() const { return getTotalStarCount(); }
    int getLastClearStageIndex() const { return playData.lastClearStageIndex; }
    void setLastClearStageIndex(int value) { store(playData.lastClearStageIndex, value); }
    /// The stage's best star count; -1 when it was never cleared.
    int getStageState(int stageIndex) const;
    void setStageState(int stageIndex, int state);
    int getCurrentStageIndex() const { return playData.s_idx; }
    void setCurrentStageIndex(int index) { store(playData.s_idx, index); }

    int getItemCount(int itemIndex) const { return playData.itemCount.at(itemIndex); }
    void setItemCount(int itemIndex, int count) { store(playData.itemCount.at(itemIndex), count); }
    /// Adds the items and takes the price in one save.
    void buyItems(int itemIndex, int count, std::int64_t price);

    int getWinCount() const { return playData.win; }
    int getLoseCount() const { return playData.lose; }
    int getDrawCount() const { return playData.draw; }
    void addWinCount() { countUp(playData.win); }
    void addLoseCount() { countUp(playData.lose); }
    void addDrawCount() { countUp(playData.draw); }
    int getMultiPlayCount() const { return toInt(0.0 + playData.win + playData.lose + playData.draw); }

    int getMakeMapCount() const { return playData.make; }
    void addMakeMapCount() { countUp(playData.make); }
    int getPlayUsermapCount() const { return playData.p_u_c; }
    void addPlayUsermapCount() { countUp(playData.p_u_c); }

    bool getSoundOn() const { return playData.sound == 1; }
    void setSoundOn(bool flag) { store(playData.sound, flag ? 1 : 0); }

    int getAttendDayIndex() const { return playData.at_d; }
    void setAttendDayIndex(int index) { store(playData.at_d, index); }
    LocalTime getAttendTime() const;
    void setAttendTime(LocalTime time);
    /// Pays the day's reward and notes the day and its time in one save.
    void attend(int dayIndex, std::int64_t reward, LocalTime time);

private:
    void awake() override;
    void update() override;

    template <class T>
    void store(T& member, T value) {
        member = value;
        if (savesHeld_ == 0) UserPlayData::save(engine(), playData);
    }
    void countUp(int& counter) { store(counter, toInt(counter + 1.0)); }

    int savesHeld_ = 0;
};

}  // namespace vantor
