/*
 * Checks that walls open and close with the switches of their group, and that a restart brings
 * back the first state. A switch's second number is twice its group, plus one if it starts closed:
 * 5 is group 2 closed, 19 is group 9 closed.
 */
#include "TinyStages.h"

namespace vantor::test {
namespace {

/// Walls of groups 2 and 9, and their switches: capitals start closed.
const Legend legend = {{'2', {17, 2}}, {'9', {17, 9}}, {'a', {18, 4}}, {'A', {18, 5}}, {'N', {18, 19}}};

TEST(SwitchWalls, FollowTheirGroup) {
    expectOutcomesUnderSky(legend,
                           {
                               {"closed, by a switch that starts later", {"S.", "2A", "E."}, {}, "PLAY"},
                               {"open without a switch of its own", {"S.", "2N", "E."}, {}, "CLEAR"},
                               {"the last switch decides", {"SA", "2a", "E."}, {}, "CLEAR"},
                               {"a landing opens it", {"S.2.", "..2.", ".A2.", "###E"}, Key::Right, "CLEAR"},
                               {"a flank does not", {"..#", "..#", "S.#", "..A", "222"}, Key::Right, "PLAY"},
                           });
}

TEST(SwitchWalls, ShowTheirStateAndStartAfreshAfterARestart) {
    Game game;
    const auto sprites = [&] {
        std::string names;
        for (const ObjectState& object : game.objects()) {
            // The size of the literal counts its final null, 16 in all, so the underscore after
            // the prefix goes too and "18_2_1" is left.
            if (object.kind != 1) names += object.sprite.substr(std::size("gameplay_object")) + " ";
        }
        return names;
    };
    // The first attempt ends with group 2 open, so the second shows that nothing of that is
    // carried over.
    for (int attempt = 0; attempt < 2; ++attempt) {
        game.playRows({".....", "S....", "AA2N9"}, legend);
        // Group 9 has no pictures of its own.
        EXPECT_EQ(sprites(), "18_2_1 18_2_1 17_2_1 18_1 17_1 ");
        game.wait(0.7s);
        EXPECT_EQ(sprites(), "18_2_0 18_2_0 17_2_0 18_1 17_1 ");
    }
}

}  // namespace
}  // namespace vantor::test
