#include <fmt/core.h>

#include <algorithm>

#include "common/Text.h"
#include "engine/Files.h"
#include "gameplay/MgrGamePlay.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

/// A place in a shipped stage where a ball once bounced on alive with no way on. Its script, in
/// tests/solutions/strands under this name, plays the stage into that place; then these keys try to leave it.
struct Strand {
    const char* name;
    const char* keys;
    /// Whether the ball gets out alive, to the right of this column; otherwise it dies.
    std::optional<int> outPast;
    /// The stars the script takes on its way there.
    int stars;
    /// The first and last cell of the box it leaves the ball bouncing in; none for a ball that falls on at
    /// once.
    std::optional<std::pair<Cell, Cell>> pocket;
};

const Strand strands[] = {
    // Both teleports spent inside the cup's handle: a dash pad low in its wall lets the ball back out.
    {"287_tea_for_one", "key down right", 4, 2, std::pair{Cell{2, 9}, Cell{3, 11}}},
    // Dropped from the risen lift onto the lower line: the line runs on past the shaft, off the stage.
    {"227_one_step_aside", "key down right", std::nullopt, 2, std::pair{Cell{13, 8}, Cell{21, 11}}},
    // Dropped into the first lift's shaft after its star: the shaft is open below.
    {"189_over_and_under", "", std::nullopt, 1, std::nullopt},
    // One arrow spent on each star: steps lead up from the cart's end to the flag.
    {"077_apple_picking_spent", "key down right", 22, 3, std::nullopt},
    // A beat missed in the shaft, with the pickups below spent: the floor under the shaft has crumbled.
    {"047_ladder_of_air_shaft", "", std::nullopt, 0, std::nullopt},
    // Left on the slide block as it moves aside: the pit beneath it has no floor.
    {"227_one_step_aside_pit", "", std::nullopt, 0, std::nullopt},
    // Carried aside with the slide block, under the beam that it let through: nothing stops the block now,
    // so it slides on from under the ball.
    {"227_one_step_aside_step", "", std::nullopt, 0, std::nullopt},
    // Dropped short of the flag into the eye, then flung along the floor under the flag's ledge: nothing
    // stands beneath the ledge to pin the ball there, so the arrows carry it on to the lift.
    {"match_25_eye_of_the_storm", "", 22, 0, std::pair{Cell{14, 11}, Cell{15, 12}}},
};

void PrintTo(const Strand& strand, std::ostream* out) {
    *out << strand.name;
}

class StrandTest : public testing::TestWithParam<Strand> {};

TEST_P(StrandTest, LetsTheBallOutOrKillsIt) {
    const Strand& strand = GetParam();
    const auto script =
        readFile(sourceFolder() / "tests/solutions/strands" / (strand.name + std::string(".txt")));
    ASSERT_TRUE(script);

    Game game;
    game.lobby();
    // A match stage is played from its file, which the script names from the root of the sources.
    game.run(replaceAll(*script, "stage resources", "stage " + sourceFolder().string() + "/resources"));
    const MgrGamePlay& play = game.get<MgrGamePlay>();
    const auto cell = [&] { return play.getCoordinate({game.ball().x, game.ball().y}); };
    GameState before = game.state();
    ASSERT_EQ(before.playState, "PLAY");
    ASSERT_EQ(before.stars, strand.stars) << "the script no longer reaches the place";
    if (strand.pocket) {
        const auto [first, last] = *strand.pocket;
        const Cell at = cell();
        ASSERT_TRUE(at.x >= first.x && at.x <= last.x && at.y >= first.y && at.y <= last.y)
            << "the script leaves the ball at " << at.x << "," << at.y;
        EXPECT_EQ(before.actionState, "None");
    }

    game.run(fmt::format("{}\nframes 1", strand.keys));
    bool died = false;
    const bool isDone = game.runUntil(
        [&] {
            const GameState now = game.state();
            died = died || std::ranges::count(now.sounds, "sn5") > 0;
            return died || (strand.outPast && cell().x > *strand.outPast);
        },
        15s);
    ASSERT_TRUE(isDone) << "still alive at " << cell().x << "," << cell().y;
    EXPECT_EQ(died, !strand.outPast);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StrandTest, testing::ValuesIn(strands),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace vantor::test
