// Players upload anything. For another batch of stages, run with --gtest_random_seed=N.

#include <climits>

#include "Stages.h"

namespace vantor::test {
namespace {

constexpr int stagesPerBatch = 25;
constexpr int framesPerStage = 500;

int randomKind(Random& random) {
    constexpr int rareKinds[] = {101, 102, 103, 104, 201, 57, 200, -3, INT_MAX};
    return random.below(6) ? 1 + random.below(56) : rareKinds[random.below(std::size(rareKinds))];
}

int randomSubKind(Random& random) {
    constexpr int oddOnes[] = {7, 13, 1000, -1, -2, INT_MAX, INT_MIN};
    return random.below(12) ? random.below(3) : oddOnes[random.below(std::size(oddOnes))];
}

/// Each stage draws on a handful of kinds, so that these meet often. It may have many starts, or none.
std::string randomStage(Random& random) {
    std::vector<int> kinds(2 + random.below(14));
    for (int& kind : kinds) kind = randomKind(random);
    const int columns = 1 + random.below(32);
    const int rows = 1 + random.below(20);
    const int density = 10 + random.below(70);

    std::string text;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            const int kind = random.below(100) < density ? kinds[random.below(std::ssize(kinds))] : 0;
            text += x > 0 ? "," : y > 0 ? "\r\n" : "";
            text += std::to_string(kind) + ":" + std::to_string(randomSubKind(random));
        }
    }
    return text;
}

class RandomStages : public StageTest, public ::testing::WithParamInterface<GAME_PLAY_TYPE> {
protected:
    /// Where all has come to, when the time is up or the player has left.
    using Ending = std::pair<vantor::BallState, std::vector<ObjectState>>;

    Ending playAtRandom(Random random) {
        game.playText(randomStage(random));
        manager().setGamePlayType(GetParam());
        const GridMapData& map = manager().currentGridMapData;
        for (int frame = 0; frame < framesPerStage && ball().node().parent()->isActive(); ++frame) {
            for (const Key key : {Key::Left, Key::Right}) {
                if (random.below(10) == 0) game.engine().input().reportKey(key, random.below(2));
            }
            // Random steering alone would seldom get far.
            if (random.below(40) == 0 && manager().isPlaying() &&
                manager().getBallState() == BallState::None) {
                const Cell cell{random.below(map.cellCountX), random.below(map.cellCountY)};
                throwBall(cell, {random.between(-24, 24), 0});
            }
            game.frames();
            EXPECT_TRUE(ball().position().isFinite());
        }
        game.run("key up left\nkey up right");
        return {game.ball(), game.objects()};
    }

    void expectAllPooled() {
        EXPECT_THAT(game.objects(), ::testing::IsEmpty());
        manager().gridMapView->forEach(
            [](Node& node) { EXPECT_FALSE(node.get<GamePlayObject>()) << node.name(); });
        for (std::size_t index = 0; index < manager().gridMapObjectPool->childCount(); ++index) {
            EXPECT_FALSE(manager().gridMapObjectPool->child(index).isActiveSelf());
        }
    }
};

TEST_P(RandomStages, PlayTheSameTwiceAndLeaveNothingBehind) {
    for (int stage = 0; stage < stagesPerBatch && !HasFailure(); ++stage) {
        const int seed = GTEST_FLAG_GET(random_seed) * stagesPerBatch + stage;
        SCOPED_TRACE(seed);
        // The second run gets the objects that the first has used.
        const Ending first = playAtRandom(Random(seed));
        EXPECT_TRUE(playAtRandom(Random(seed)) == first);
        game.lobby();
        expectAllPooled();
    }
}

INSTANTIATE_TEST_SUITE_P(PlayTypes, RandomStages,
                         ::testing::Values(GAME_PLAY_TYPE::NORMAL_PLAY, GAME_PLAY_TYPE::TOOL_PLAY));

}  // namespace
}  // namespace vantor::test
