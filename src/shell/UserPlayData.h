#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantor {

class Engine;

/// The player's progress. It is stored as JSON in which every number is decimal text.
struct UserPlayData {
    /// The stored record. A damaged one is set aside, and the last good one or a new one takes its place.
    static UserPlayData load(Engine& engine);
    /// Stores the record and saves the preferences at once.
    static void save(Engine& engine, const UserPlayData& data);

    /// Members that the text lacks keep the values of a new record. None for a damaged text.
    static std::optional<UserPlayData> fromJson(std::string_view text);
    std::string toJson() const;

    /// The star count of a stage, which is added to `stages` when it is not there yet.
    int& stageEntry(int stageIndex);

    /// Stage index and best star count, in the order in which the stages were first cleared.
    std::vector<std::pair<int, int>> stages;
    int review = 0;
    std::int64_t coin = 300;
    int lastClearStageIndex = -1;
    std::array<int, 3> itemCount{2, 2, 0};
    int win = 0;
    int lose = 0;
    int draw = 0;
    /// User maps uploaded, and other players' maps played.
    int make = 0;
    int p_u_c = 0;
    int sound = 1;
    /// The attendance day counter, and the last attendance in ticks of 100 ns since the year 1.
    int at_d = -1;
    std::int64_t at_t = 0;
    /// The current stage index.
    int s_idx = 0;
    /// Coins that the reward server has handed over and the player has not yet confirmed. Written only when
    /// there are some: a record without the member has none.
    std::int64_t rewardDue = 0;
};

}  // namespace vantor
