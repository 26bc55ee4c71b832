#include <fmt/core.h>

#include "common/Text.h"
#include "engine/Files.h"
#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "support/Game.h"
#include "support/Process.h"

namespace vantor::test {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The frames of a solution's keys, which must change no faster than a person
/// could change them.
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

/// The tuning under which a stage still has to be won: a ball 8 % slower than
/// the shipped one leaves a person about 10 units, three or four frames, of
/// room on the tightest jump.
constexpr std::string_view slowerBall = "ballMaxVelocityX=0.46\n";

struct Stage : testing::TestWithParam<std::string> {
    int number() const { return parseInt(GetParam().substr(0, 3)).value_or(0); }
    bool isMatch() const { return number() == 0; }
    int stars() const { return isMatch() ? 0 : 3; }

    /// The stored route from that folder, with its stage's path made absolute.
    std::optional<std::string> route(const std::filesystem::path& folder) const {
        const auto solution = readFile(sourceFolder() / folder / (GetParam() + ".txt"));
        if (!solution) return std::nullopt;
        return replaceAll(*solution, "stage resources", "stage " + sourceFolder().string() + "/resources");
    }

    /// Plays the route from the lobby, and expects it to clear the stage with all
    /// its stars, alive and in sight all the way.
    void expectWins(Game& game, const std::string& script) const {
        game.lobby();
        const std::vector<int> items = game.state().items;
        int hidden = 0;
        game.afterFrame = [&] {
            const MgrGamePlay& play = MgrGamePlay::Instance(game.engine());
            hidden += play.isPlaying() && !play.ballObject->isInSight();
        };
        game.run(script);
        // The count ends here, and the frames that the caller plays next must not add to it.
        game.afterFrame = nullptr;
        EXPECT_EQ(hidden, 0) << "frames in which the ball was under the top bar or off the screen";
        const GameState end = game.state();
        ASSERT_EQ(end.ballState, "Clear");
        EXPECT_EQ(end.stars, stars());
        EXPECT_EQ(end.items, items);
        EXPECT_THAT(end.sounds, Not(Contains("sn5"))) << "The ball died on the way";
    }
};

TEST_P(Stage, IsWonByItsSolutionAndNotByOneKey) {
    const auto script = route("tests/solutions");
    ASSERT_TRUE(script) << "Record one with: vantor-solve " << GetParam();
    const std::string opening = script->substr(0, script->find('\n'));

    const int frames = countFrames(*script, number() == 6 || number() == 7);
    if (isMatch()) {
        EXPECT_LT(frames, 30 * 60);
    } else {
        EXPECT_EQ(opening, fmt::format("play {}", number()));
    }

    Game game;
    expectWins(game, *script);
    if (HasFatalFailure() || (!isMatch() && number() <= 10)) return;
    for (const char* keys : {"", "key down left", "key up left\nkey down right"}) {
        game.run(fmt::format("{}\n{}\nwait 30", opening, keys));
        const GameState held = game.state();
        EXPECT_FALSE(held.ballState == "Clear" && held.stars == stars()) << keys;
    }
}

TEST_P(Stage, IsWonByASlowerBall) {
    const auto script = route("tests/solutions/margin");
    ASSERT_TRUE(script) << "Record one with: vantor-solve --tuning FILE --out "
                           "tests/solutions/margin "
                        << GetParam() << ", where FILE holds " << slowerBall;
    countFrames(*script, number() == 6 || number() == 7);

    Game game;
    game.folder.write("stageData/config.txt", slowerBall);
    expectWins(game, *script);
    EXPECT_FLOAT_EQ(game.get<MgrGamePlay>().ballMaxVelocityX, 0.46f) << "The slower tuning was not applied";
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
