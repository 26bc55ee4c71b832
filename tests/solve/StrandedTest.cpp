#include <cstdio>

#include "support/Game.h"
#include "support/Process.h"

namespace vantor::test {
namespace {

using testing::IsEmpty;

/// A pit of two cells between the start and the flag, too deep to climb out of, with this for its bottom.
std::string stageWithPit(const std::string& bottom) {
    return stageText(
        {"", "", "", "S*.........E", "####..######", "...#..#.....", "...#..#.....", "..." + bottom},
        {{'^', {6}}});
}

TEST(Solver, FindsWhereTheBallLivesOnButGetsNowhere) {
    Game game;
    const auto walled = game.folder.write("walled.csv", stageWithPit("####"));
    const auto sprung = game.folder.write("sprung.csv", stageWithPit("#^^#"));
    const auto open = game.folder.write("open.csv", stageWithPit("#..#"));
    // A closed room, where random play seldom climbs to the flag and can never die.
    const auto stairs = game.folder.write(
        "stairs.csv", stageText({"", "", "", "#..................#", "#................*E#",
                                 "#.............######", "#..........###.....#", "#.......###........#",
                                 "#S...###...........#", "#####..............#", "####################"}));

    // The flag stands on a shelf that only a high jump reaches, and its item lies on the floor. Once the item
    // is spent on anything else, the ball bounces on alive for ever, unless it is steered into the gap.
    const auto spent =
        game.folder.write("spent.csv", stageText({"", "", "", "#..........#", "#.......E..#", "#......###.#",
                                                  "#..........#", "#S..H......#", "#####..#####"},
                                                 {{'H', {102}}}));

    // Counted rounds and a fixed seed, so that a busy machine finds the same.
    Process solver("vantor-solve", {walled, sprung, open, stairs, spent, "--out", game.folder.path(),
                                    "--jobs", "5", "--seed", "7", "--rounds", "400", "--stranded", "1"});
    std::map<std::string, std::vector<std::string>> stranded;
    for (std::string line = solver.readLine(); !line.empty(); line = solver.readLine()) {
        const auto name = line.substr(0, line.find(':'));
        if (line.find("stranded alive") != std::string::npos) stranded[name].push_back(line);
    }

    // The pit with a floor strands the ball; springs give it a way back, and without a floor the fall kills.
    ASSERT_THAT(stranded["walled"], testing::Not(IsEmpty()));
    EXPECT_THAT(stranded["sprung"], IsEmpty());
    EXPECT_THAT(stranded["open"], IsEmpty());
    EXPECT_THAT(stranded["stairs"], IsEmpty());
    ASSERT_THAT(stranded["spent"], testing::Not(IsEmpty()));
    for (const std::string& line : stranded["spent"]) {
        EXPECT_THAT(line, testing::HasSubstr("it can steer to its death"));
        EXPECT_THAT(line, testing::EndsWith("gone: 102 at 4,7"));
    }
    for (const std::string& line : stranded["walled"]) {
        int x = 0, y = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "walled: stranded alive at %d,%d", &x, &y), 2) << line;
        EXPECT_TRUE(x >= 4 && x <= 5 && y >= 3 && y <= 6) << line;
        EXPECT_THAT(line, testing::HasSubstr("with no way to die"));
        EXPECT_THAT(line,
                    testing::EndsWith(line.find("with 1 stars") != std::string::npos ? "gone: 5 at 1,3"
                                                                                     : "gone: nothing"));
    }
}

}  // namespace
}  // namespace vantor::test
