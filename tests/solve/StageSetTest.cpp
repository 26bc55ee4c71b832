/*
 * Loads the stages that the game's two tables list, one for solo stages and one for match stages,
 * and checks them as data without playing them. The fixture runs the game to its lobby, then
 * parses each row's file and tallies its cells by kind. The first test looks at each stage alone
 * and for repeats; the second looks at the set as a whole.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/ObjectType.h"
#include "shell/StageTableData.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

using enum GAME_PLAY_OBJECT_TYPE;

struct ShippedStage {
    std::string name;
    GridMapData map;
    bool isMatch;
    /// How often each kind occurs.
    std::multiset<int> kinds;

    std::size_t count(GAME_PLAY_OBJECT_TYPE kind) const { return kinds.count(kindNumber(kind)); }
    // Whole screens of 26 by 15 cells, rounded down: 60 by 16 cells is 960 / 390, so 2.
    int screens() const { return map.cellCountX * map.cellCountY / (26 * 15); }
    bool scrolls() const { return map.cellCountX > 26 || map.cellCountY > 15; }
};

struct StageSet : testing::Test {
    StageSet() {
        game.lobby();
        read<StageTableData>(false);
        read<MultiStageTableData>(true);
    }

    template <class Row>
    void read(bool isMatch) {
        for (const Row& row : game.get<rundelLib::MgrTable>().GetList<Row>()) {
            const auto text = game.engine().resources().text("Tables/stage/" + row.fileName);
            ShippedStage stage{row.fileName, GridMapData(text.value()), isMatch};
            for (const auto& column : stage.map.typeArray) stage.kinds.insert(column.begin(), column.end());
            stages.push_back(std::move(stage));
        }
    }

    Game game;
    std::vector<ShippedStage> stages;
};

TEST_F(StageSet, EachStageIsWellFormedAndItsOwn) {
    std::set<std::string> ideas, texts;
    for (const ShippedStage& stage : stages) {
        SCOPED_TRACE(stage.name);
        ASSERT_FALSE(stage.map.isParseError);
        ASSERT_TRUE(stage.map.cellCountX >= 26 && stage.map.cellCountY >= 15);
        // typeArray holds columns, so the first two entries of each are its top cells.
        EXPECT_TRUE(std::ranges::all_of(stage.map.typeArray, [](auto& column) {
            return !column[0] && !column[1];
        })) << "The top bar covers the first two rows";
        EXPECT_EQ(stage.count(StartFlag), 1u);
        EXPECT_EQ(stage.count(EndFlag), 1u);
        EXPECT_EQ(stage.count(StarItem) + stage.count(SwitchStarItem), stage.isMatch ? 0u : 3u);
        EXPECT_TRUE(stage.isMatch || stage.screens() < 3 || stage.count(SaveBlock) > 0)
            << "Long, with no save point";
        // Cuts off the numbering, "047_" or "match_25_", so that a solo and a match stage cannot
        // share a name either.
        EXPECT_TRUE(ideas.insert(stage.name.substr(stage.isMatch ? 9 : 4)).second);
        EXPECT_TRUE(texts.insert(stage.map.text).second);
    }
}

TEST_F(StageSet, HoldsWhatTheAchievementsCountAndUsesEveryKind) {
    EXPECT_EQ(std::ranges::count(stages, false, &ShippedStage::isMatch), 300);
    EXPECT_EQ(std::ranges::count(stages, true, &ShippedStage::isMatch), 50);
    EXPECT_GE(std::ranges::count_if(stages, &ShippedStage::scrolls), 25);
    for (int kind = 1; kind < kindNumber(Item0); ++kind) {
        if (!isObjectKind(kind)) continue;
        // Counts stages, not cells: ten of a kind in one stage still count once.
        EXPECT_GE(std::ranges::count_if(stages, [&](auto& stage) { return stage.kinds.contains(kind); }), 3)
            << kind;
    }
}

}  // namespace
}  // namespace vantor::test
