#include "ShellGame.h"
#include "engine/ui/TextInput.h"
#include "platform/Preferences.h"
#include "shell/FrameModalInput.h"
#include "shell/Prefs.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(UserPlayData, IsStoredAsDecimalText) {
    UserPlayData record;
    EXPECT_EQ(record.toJson(),
              R"({"_keys":[],"_values":[],"review":"0","coin":"300","lastClearStageIndex":"-1",)"
              R"("itemCount":["2","2","0"],"win":"0","lose":"0","draw":"0","make":"0","p_u_c":"0",)"
              R"("sound":"1","at_d":"-1","at_t":"0","s_idx":"0"})");
    record.stageEntry(4) = 2;
    record.stageEntry(0) = 0;
    record.stageEntry(4) = 3;
    EXPECT_THAT(record.toJson(), HasSubstr(R"("_keys":["4","0"],"_values":["3","0"])"));
}

TEST(UserPlayData, ReadsWhatIsThereAndRefusesDamage) {
    const auto record = UserPlayData::fromJson(R"({"_keys":["0","1"],"_values":["3"],"win":"5"})");
    ASSERT_TRUE(record);
    EXPECT_THAT(record->stages, ElementsAre(Pair(0, 3)));
    EXPECT_EQ(record->win, 5);
    EXPECT_EQ(record->coin, 300);

    for (const char* damaged :
         {"{", "[]", R"({"coin":"lots"})", R"({"coin":5})", R"({"win":"3000000000"})", R"({"itemCount":"2"})",
          R"({"_keys":["a"],"_values":["1"]})", R"({"reward_due":150})"}) {
        EXPECT_FALSE(UserPlayData::fromJson(damaged)) << damaged;
    }
}

TEST(UserData, IsOnDiskAfterEachChangeAndOutlivesTheApp) {
    ShellGame game;
    game.lobby();
    const std::string id = game.user().UUID;
    game.user().setCoin(5'000'000'000);
    EXPECT_THAT(*readFile(game.folder.path() / "data/preferences.json"), HasSubstr("5000000000"));
    game.user().setStageState(0, 3);
    game.user().setStageState(1, 0);
    game.user().setStageState(2, 7);
    game.user().setItemCount(2, 9);
    game.user().addWinCount();
    game.user().setAttendTime(std::chrono::local_days(std::chrono::year(2025) / 3 / 10));
    EXPECT_TRUE(game.get<Prefs>().GetBoolean(PrefsKeys::Size, true));

    game.restart();
    EXPECT_EQ(game.user().UUID, id);
    EXPECT_EQ(game.node("label_coin").text, "5,000,000,000");
    EXPECT_EQ(game.user().getTotalStarCount(), 3);
    EXPECT_EQ(game.user().getStageState(1), 0);
    EXPECT_EQ(game.user().getStageState(3), -1);
    EXPECT_THAT(game.state().items, ElementsAre(2, 2, 9));
    EXPECT_EQ(game.user().getMultiPlayCount(), 1);
    EXPECT_EQ(game.user().playData.at_t, 638'771'616'000'000'000);
    EXPECT_TRUE(game.get<Prefs>().GetBoolean(PrefsKeys::Size, false));
}

TEST(UserData, FallsBackToTheLastGoodRecord) {
    ShellGame game;
    game.lobby();
    game.user().setCoin(777);
    game.stop();
    game.put("data/preferences.json", R"({"user_play_data": "{\"coin\":\"7x7\"}"})");
    game.lobby();
    EXPECT_EQ(game.state().coins, 777);
}

TEST(UserData, OnlyADevelopersDeleteKeyWipesTheStoresAndNeverWhileTyping) {
    for (const bool developer : {false, true}) {
        ShellGame game({.developer = developer});
        game.lobby();
        game.root().attach<FrameModalInput>();
        game.run("frames 1\nkey press delete");
        EXPECT_TRUE(game.get<Preferences>().has("user_play_data"));

        game.run("key press escape\nkey press delete");
        EXPECT_EQ(game.get<Preferences>().has("user_play_data"), !developer);
        EXPECT_EQ(game.get<Prefs>().GetString(PrefsKeys::UUID).empty(), developer);
    }
}

}  // namespace
}  // namespace vantor::test
