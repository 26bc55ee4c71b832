#include <fmt/core.h>

#include "common/Text.h"
#include "engine/Files.h"
#include "support/Game.h"
#include "support/Process.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The frames of a solution's keys, which must change no faster than a person could change them.
int countFrames(const std::string& script, bool mayClick) {
    std::vector<std::string_view> lines = split(trim(script), '\n');
    int frames = 0;
    int lastChange = -1000;
    for (const std::string_view line : std::span(lines).subspan(1)) {
        if (line.starts_with("frames ")) {
            frames += parseInt(line.substr(7)).value();
        } else if (line.starts_with("key down ") || line.starts_with("key up ")) {
            const bool isAfterTheClear = line.data() == lines.back().data();
            EXPECT_TRUE(frames == lastChange || frames >= lastChange + 6 || isAfterTheClear)
                << "at frame " << frames;
            lastChange = frames;
        } else {
            EXPECT_TRUE(mayClick) << line;
        }
    }
    return frames;
}

std::vector<std::string> shippedStages() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(sourceFolder() / "resources/Tables/stage")) {
        names.push_back(file.path().stem());
    }
    std::ranges::sort(names);
    return names;
}

struct Stage : testing::TestWithParam<std::string> {};

TEST_P(Stage, IsWonByItsSolutionAndNotByOneKey) {
    const auto solution = readFile(sourceFolder() / "tests/solutions" / (GetParam() + ".txt"));
    ASSERT_TRUE(solution) << "Record one with: vantor-solve " << GetParam();
    const std::string script =
        replaceAll(*solution, "stage resources", "stage " + sourceFolder().string() + "/resources");
    const std::string opening = script.substr(0, script.find('\n'));
    const int number = parseInt(GetParam().substr(0, 3)).value_or(0);
    const bool isMatch = number == 0;
    const int stars = isMatch ? 0 : 3;

    const int frames = countFrames(script, number == 6 || number == 7);
    if (isMatch) {
        EXPECT_LT(frames, 30 * 60);
    } else {
        EXPECT_EQ(opening, fmt::format("play {}", number));
    }

    Game game;
    game.lobby();
    const std::vector<int> items = game.state().items;
    game.run(script);
    const GameState end = game.state();
    ASSERT_EQ(end.ballState, "Clear");
    EXPECT_EQ(end.stars, stars);
    EXPECT_EQ(end.items, items);
    EXPECT_THAT(end.sounds, Not(Contains("sn5"))) << "The ball died on the way";

    if (!isMatch && number <= 10) return;
    for (const char* keys : {"", "key down left", "key up left\nkey down right"}) {
        game.run(fmt::format("{}\n{}\nwait 30", opening, keys));
        const GameState held = game.state();
        EXPECT_FALSE(held.ballState == "Clear" && held.stars == stars) << keys;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Stage, testing::ValuesIn(shippedStages()),
                         [](const auto& test) { return test.param; });

TEST(Solver, WritesASolutionThatWinsOrSaysHowFarItGot) {
    Game game;
    const auto open = game.folder.write("open.csv", stageText({"", "", "", "*..S...*..E", "#####..####"}));
    const auto shut =
        game.folder.write("shut.csv", stageText({"", "", "", "...#", "...#", "S*.#*E", "######"}));

    Process solver("vantor-solve",
                   {open, shut, "--out", game.folder.path(), "--jobs", "1", "--seconds", "3"});
    EXPECT_THAT(solver.readLine(), HasSubstr("open: solved"));
    EXPECT_THAT(solver.readLine(), HasSubstr("shut: not solved: 1 of 2 stars, never at the flag"));
    EXPECT_EQ(solver.exitCode(), 1);
    EXPECT_EQ(game.folder.read("shut.txt"), "");

    game.run(game.folder.read("open.txt"));
    const GameState end = game.state();
    EXPECT_EQ(end.ballState, "Clear");
    EXPECT_EQ(end.stars, 2);
}

}  // namespace
}  // namespace vantor::test
