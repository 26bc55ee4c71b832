/*
 * Checks the manager's bookkeeping: the conversion between cells and positions, the table of
 * objects with its pools, and the fields that can be found by name. The table tests keep pointers
 * to the first blocks and follow them through moves, returns and new pulls, since both the
 * identity of an object and its place in the list matter.
 */
#include "Stages.h"

namespace vantor::test {
namespace {

using ::testing::ElementsAre;
using MgrGamePlayTest = StageTest;
// The type that pullGamePlayObject() gives for kind 3, so returned blocks of this type come back
// from such pulls.
constexpr auto plainBlock = GAME_PLAY_OBJECT_TYPE::NormalBlock;

TEST_F(MgrGamePlayTest, CellsAndPositionsAgree) {
    game.lobby();
    EXPECT_EQ(manager().getPosition(0, 0), (Vec2{-600, 336}));
    EXPECT_EQ(manager().getPosition(25, 14), (Vec2{600, -336}));
    // 23 units off the centre is still inside the cell, whose half width is 24.
    EXPECT_EQ(manager().getCoordinate(manager().getPosition(40, 30) + Vec2{23, -23}), (Cell{40, 30}));
    // The point lies 0.75 cells left of the map and 0.83 above it. Cutting off the fraction gives
    // 0, where rounding down would give -1.
    EXPECT_EQ(manager().getCoordinate({-660, 400}), Cell{}) << "rounds toward zero";
    game.run("pointer move 1280 180\nframes 1");
    EXPECT_EQ(manager().getMousePosition(), (Vec2{640, 180}));
}

TEST_F(MgrGamePlayTest, ANewcomerTakesThePlaceVacatedLastAndPoolsHandOutInTheOrderOfReturn) {
    play({"####."});
    // A copy, so the indices keep meaning the original blocks while the table changes.
    const auto blocks = manager().getObjectList(plainBlock);
    // Block 0 is returned first and so handed out first, but it gets the place of block 2, which
    // was vacated last. Its second return must not pool it twice, or the third pull would give it
    // out again.
    for (const int x : {0, 2, 0}) manager().putGamePlayObject(*blocks[x]);
    EXPECT_EQ(manager().pullGamePlayObject(4, 0, 3), blocks[0]);
    EXPECT_EQ(manager().pullGamePlayObject(2, 0, 3), blocks[2]);
    GamePlayObject* fresh = manager().pullGamePlayObject(0, 0, 3);
    EXPECT_THAT(blocks, ::testing::Not(::testing::Contains(fresh))) << "returned twice, pooled once";
    EXPECT_THAT(manager().getObjectList(plainBlock),
                ElementsAre(blocks[2], blocks[1], blocks[0], blocks[3], fresh));
}

TEST_F(MgrGamePlayTest, ObjectsAreFoundWhereTheyStandAndOfSeveralTheFirst) {
    play({"##*#"});
    const auto blocks = manager().getObjectList(plainBlock);
    const auto nearestSolid = [&](Cell from, Direction direction) {
        return manager().objectActivities.nearest(
            from, direction, [](const GamePlayObject& object) { return !object.canPass(); });
    };
    // The star in between can be passed and is skipped.
    EXPECT_EQ(nearestSolid({1, 0}, Direction::Right), blocks[2]);
    // Now two blocks stand in one cell, and the one that comes first in the list is found.
    blocks[0]->setCell({3, 0});
    EXPECT_EQ(manager().getObject(0, 0), nullptr);
    EXPECT_EQ(manager().getObject(3, 0), blocks[0]);
    EXPECT_EQ(nearestSolid({1, 0}, Direction::Right), blocks[0]);
    EXPECT_EQ(nearestSolid({1, 0}, Direction::Left), nullptr);

    // Both coordinates differ by 64 from a cell in use, so a lookup that compared just their low
    // six bits would mix the two up.
    blocks[0]->setCell({3 + 64, -64});
    EXPECT_EQ(manager().getObject(3, 0), blocks[2]);
    EXPECT_EQ(nearestSolid({3, 0}, Direction::Up), nullptr);
    EXPECT_EQ(nearestSolid({67, 5}, Direction::Up), blocks[0]);
}

TEST_F(MgrGamePlayTest, AnObjectThatLosesItsKeyStaysInTheTable) {
    play({"##."});
    const auto blocks = manager().getObjectList(plainBlock);
    // Two blocks now share key 1, and the one that moved there is found by it. The second pull
    // below does the same to key 0.
    blocks[0]->setCell({1, 0});
    GamePlayObject* first = manager().pullGamePlayObject(0, 0, 3);
    EXPECT_EQ(manager().objectActivities.find(1), blocks[0]);
    GamePlayObject* second = manager().pullGamePlayObject(0, 0, 3);
    EXPECT_THAT(manager().getObjectList(plainBlock), ElementsAre(second, blocks[1], blocks[0], first));

    manager().clearGamePlayObjectArray();
    // Clearing must also return the two objects that no key leads to any more.
    EXPECT_EQ(manager().gridMapObjectPool->childCount(), 4);
    EXPECT_FALSE(manager().objectActivities.contains(0) || manager().objectActivities.contains(1));
}

TEST_F(MgrGamePlayTest, FieldsAreFoundByName) {
    *std::get<float*>(manager().findField("ballSpeedX").value()) = 3.5f;
    EXPECT_EQ(manager().ballSpeedX, 3.5f);
    // A field that exists but cannot be set is found without a pointer, unlike an unknown name,
    // which gives no result at all.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(manager().findField("beginBallOffset").value()));
    EXPECT_FALSE(manager().findField("guiType"));
}

TEST(TimeScaleKeys, WorkOnlyForDevelopers) {
    for (const bool developer : {false, true}) {
        // A game of its own for each pass, because the option is fixed on construction.
        Game game({.developer = developer});
        game.playRows({".", "S", "#"});
        game.run("key press plus\nkey press plus\nkey press minus");
        // Two presses up and one down leave one step of 0.1 above 1.
        EXPECT_NEAR(game.engine().clock().timeScale(), developer ? 1.1 : 1, 1e-5);
    }
}

}  // namespace
}  // namespace vantor::test
