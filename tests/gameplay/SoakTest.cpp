/*
 * Plays random rooms for a long time under random steering, and checks the ball against the map in
 * every frame. The map is kept as rows of characters, so a ball position can be turned into a cell
 * and looked up there. Mazes and steering draw on one seeded generator, so a failing seed can be
 * played again. The last test relies on this to compare whole runs.
 */
#include "Stages.h"

namespace vantor::test {
namespace {

constexpr int columns = 26;
constexpr int rowCount = 15;

/// A closed room, strewn with plain and jump blocks.
std::vector<std::string> randomMaze(Random& random) {
    // Everything starts as wall and only the inner cells are redrawn, which keeps the room closed.
    std::vector<std::string> rows(rowCount, std::string(columns, '#'));
    const int density = 10 + random.below(30);
    for (int y = 1; y < rowCount - 1; ++y) {
        for (int x = 1; x < columns - 1; ++x) {
            // With a density of 20, about 80 cells in 100 are empty, 16 are plain blocks and 4 are
            // jump blocks.
            rows[y][x] = random.below(100) >= density ? '.' : random.below(5) ? '#' : 'j';
        }
    }
    const int startX = 1 + random.below(columns - 2);
    // Done after the filling, so that no block is left in the start cell or right above it.
    rows[1][startX] = '.';
    rows[2][startX] = 'S';
    return rows;
}

void steerAtRandom(Game& game, Random& random, int fps) {
    // At 60 frames a second this passes once in 20 frames, so the keys change about three times a
    // second at any rate. Between changes they stay as they are. Choices 0 and 1 hold left, 2
    // holds neither, 3 and 4 hold right. The rate must be at least 3.
    if (random.below(fps / 3) > 0) return;
    const int choice = random.below(5);
    game.engine().input().reportKey(Key::Left, choice < 2);
    game.engine().input().reportKey(Key::Right, choice > 2);
}

class Soak : public ::testing::TestWithParam<int> {};

TEST_P(Soak, TheBallNeverEntersABlockLeavesTheRoomOrComesToRest) {
    const int fps = GetParam();
    Game game({}, fps);
    for (int seed = 0; seed < 12; ++seed) {
        Random random(seed * 1000 + fps);
        const auto rows = randomMaze(random);
        game.playRows(rows, plainKinds);
        const MgrGamePlay& manager = game.get<MgrGamePlay>();
        float restingAt = 0;
        int restingFrames = 0;
        for (int frame = 0; frame < 30 * fps; ++frame) {
            steerAtRandom(game, random, fps);
            game.frames();
            const Vec2 position = manager.ballObject->position();
            ASSERT_TRUE(manager.isPlaying()) << "seed " << seed;
            for (const Vec2 rim :
                 {Vec2{10, 0}, {-10, 0}, {0, 10}, {0, -10}, {7, 7}, {7, -7}, {-7, 7}, {-7, -7}}) {
                // The eight points lie about 10 units around the ball's centre. A point outside
                // the room makes at() throw, which fails the test as well.
                const Cell cell = manager.getCoordinate(position + rim);
                const char content = rows.at(cell.y).at(cell.x);
                ASSERT_TRUE(content == '.' || content == 'S') << "seed " << seed << ", frame " << frame;
            }
            // Only height counts: at 60 frames a second, 60 frames in a row within 2 units of the
            // mark fail, even if the ball rolls sideways.
            if (std::abs(position.y - restingAt) > 2) restingAt = position.y, restingFrames = 0;
            ASSERT_LT(++restingFrames, fps) << "seed " << seed << ", frame " << frame;
        }
    }
}

TEST_P(Soak, NoMovingBlockDrivesTheBallIntoAWall) {
    const int fps = GetParam();
    const Legend legend = {{'j', {6}},  {'-', {11}}, {'|', {12}}, {'u', {39}}, {'r', {40}}, {'d', {41}},
                           {'l', {42}}, {'U', {43}}, {'R', {44}}, {'D', {45}}, {'L', {46}}};
    const std::string_view movers = "----||||||urdlURDL";
    Game game({}, fps);
    for (int seed = 0; seed < 60; ++seed) {
        Random random(seed * 1000 + fps);
        auto rows = randomMaze(random);
        for (std::string& row : rows) {
            for (char& content : row) {
                // Walls, jump blocks and the start are kept. A character that is repeated in the
                // list is drawn more often.
                if (content == '.' && random.below(100) < 12) content = movers[random.below(movers.size())];
            }
        }
        game.playRows(rows, legend);
        const MgrGamePlay& manager = game.get<MgrGamePlay>();
        // Here the ball may die, which just ends the round for that seed.
        for (int frame = 0; frame < 15 * fps && manager.isPlaying(); ++frame) {
            const Cell cell = manager.getCoordinate(manager.ballObject->position());
            // Only walls are looked up, since moving blocks leave the cells that the rows show.
            ASSERT_NE(rows.at(cell.y).at(cell.x), '#') << "seed " << seed << ", frame " << frame;
            steerAtRandom(game, random, fps);
            game.frames();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, Soak, ::testing::Values(30, 60, 144));

TEST(Replay, AStagePlaysTheSameWhateverWasPlayedBefore) {
    const auto trace = [](Game& game, int seed) {
        Random random(seed);
        // The run before may have ended with a key held down, which would steer this one from its
        // first frame.
        game.run("key up left\nkey up right");
        game.playRows(randomMaze(random), plainKinds);
        std::vector<BallState> states;
        for (int frame = 0; frame < 2000; ++frame) {
            steerAtRandom(game, random, 60);
            game.frames();
            states.push_back(game.ball());
        }
        return states;
    };
    Game game;
    const auto first = trace(game, 1);
    for (const int other : {2, 3}) {
        trace(game, other);
        EXPECT_TRUE(trace(game, 1) == first);
    }
}

}  // namespace
}  // namespace vantor::test
