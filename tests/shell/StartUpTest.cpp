/*
 * Checks what happens between the start of the game and its first screens, and how locale, device,
 * stored preferences and files in the game's folder change it. The cases set up a game through its
 * settings and through files written before the start, then let it run to the lobby. Two tests at
 * the end cover the server's clock and the limit on sound voices, using a running game only as
 * their surroundings.
 */
#include "ShellGame.h"
#include "engine/Audio.h"
#include "gameplay/MgrGamePlay.h"
#include "shell/GameDebug.h"
#include "shell/MgrSound.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"

namespace vantor::test {
namespace {

TEST(StartUp, KoreanPlayersAcceptBothTermsOnce) {
    ShellGame game({.locale = "ko_KR"});
    // One ticked box is not enough: two seconds later the game is still in the entry scene.
    game.run("wait 1.5\nclick button_check_0\nwait 2");
    EXPECT_EQ(game.state().scene, "Entry");
    EXPECT_EQ(game.node("button_check_1").text, "동의합니다");

    game.click("button_check_1");
    // The boxes are gone by now, so tick again without the pointer.
    Node& box = *game.findNode("button_check_1");
    // The repeated tick comes 0.3 s after the first. The wait that follows is long enough for the
    // fade begun by the first tick, but not for one begun by the second.
    game.wait(0.3s);
    game.root().node().send("onClickButton", {&box});
    game.wait(1.35s);
    EXPECT_EQ(game.state().scene, "Game") << "a second load would have begun the fade anew";
    EXPECT_EQ(game.startUp().loadsOfGame, 1);

    game.stop();
    game.wait(3s);
    EXPECT_EQ(game.node("sprite_title_lang").sprite, "menu_title_ko");
}

// A stored provision of 0 counts like a missing one, and outside the Korean locale it is not
// looked at. Each case starts twice, because passing the terms once has to settle them for the
// next start.
TEST(StartUp, OnlyAKoreanPlayerWhoHasNotAcceptedSeesTheTerms) {
    const struct {
        const char* locale;
        /// Of the preferences, before the first start.
        const char* stored;
        bool showsTerms;
    } cases[] = {
        {"en_US", "{}", false},
        {"en_US", R"({"provision": 0})", false},
        {"ko_KR", "{}", true},
        {"ko_KR", R"({"provision": 0})", true},
        {"ko_KR", R"({"provision": 1})", false},
    };
    for (const auto& each : cases) {
        ShellGame game({.locale = each.locale});
        game.put("data/preferences.json", each.stored);
        const std::string startUp = std::string(each.locale) + " with " + each.stored;
        game.lobby();
        EXPECT_EQ(game.startUp().showedTerms, each.showsTerms) << startUp;
        EXPECT_EQ(game.startUp().loadsOfGame, 1) << startUp;
        game.restart();
        EXPECT_FALSE(game.startUp().showedTerms) << startUp << ", once more";
        EXPECT_EQ(game.startUp().loadsOfGame, 1) << startUp << ", once more";
    }
}

TEST(StartUp, OnlyAFoldableGainsColumnsOrFollowsTheWindow) {
    const struct {
        DeviceKind device;
        int width, columns, columnsAfterResize;
    } cases[] = {{DeviceKind::Phone, 2400, 26, 26},
                 {DeviceKind::Desktop, 1440, 20, 20},
                 {DeviceKind::Foldable, 2400, 33, 20}};
    for (const auto& each : cases) {
        ShellGame game({.device = each.device, .width = each.width, .height = 1080});
        game.lobby();
        // The height of 1080 is mapped to 720, a factor of 1.5, so a width of 2400 becomes 1600.
        EXPECT_EQ(game.get<RootData>().m_realScreenSize, (Vec2{each.width / 1.5f, 720}));
        EXPECT_EQ(game.get<MgrGamePlay>().screenCellCountX, each.columns);
        // Phone and foldable begin equally wide, yet get 26 and 33 columns. The narrower window
        // takes the foldable down to 20, while the other two keep their count.
        game.run("resize 900 720\nframes 1");
        EXPECT_EQ(game.get<MgrGamePlay>().screenCellCountX, each.columnsAfterResize);
    }
}

TEST(StartUp, OverrideTablesApplyOnADesktopAndABadOneLosesNothing) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Phone}) {
        ShellGame game({.device = device});
        // EXIT_MESSAGE has to stand before the unknown TYPO, since rows are applied up to the one
        // that fails. Names that the file does not reach keep their earlier text.
        game.put("stageData/StringTable.txt", "var\ten\nEXIT_MESSAGE\tStay!\nTYPO\tx\n");
        // "first" is not a number, so this stage table is refused as a whole and the lobby still
        // has its stages.
        game.put("stageData/StageTableData.txt", "uid\nfirst\n");
        game.lobby();
        EXPECT_EQ(game.get<StringTable>().EXIT_MESSAGE == "Stay!", device == DeviceKind::Desktop);
        EXPECT_NE(game.get<StringTable>().NOT_ENOUGH_GOLD, "");
        EXPECT_TRUE(game.node("stage_1").active);
    }
}

TEST(StartUp, ASecondGameStaysOutOfTheFolderUntilTheFirstHasEnded) {
    ShellGame first;
    first.lobby();
    ShellGame second({.folder = first.folder.path()});
    // Creating the second game is harmless; only its start throws, with the folder in the message.
    // Once the first has stopped, the same object can start and reads the coins the first one
    // saved.
    EXPECT_THAT([&] { second.lobby(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(first.folder.path())));
    first.user().setCoin(77);
    first.stop();
    second.lobby();
    EXPECT_EQ(second.user().getCoin(), 77);
}

TEST(StartUp, TheDebugSwitchShowsItsOverlayAndOpensEveryStage) {
    ShellGame game({.locale = "en_US", .country = "us", .developer = true});
    // Set before the start. No stage has been cleared, so stage_9 could not be played otherwise.
    game.get<GameDebug>().CHEET_OPEN_STAGE = true;
    game.run("lobby\nclick stage_9");
    EXPECT_EQ(game.state().screen, "MainGamePlay");
    EXPECT_EQ(game.node("panel_debug/label").text,
              "[ver.1.0.0b6_dev] [time scale x 1] [locale:us lan:en] // <0><1>[1:en][2:en]<1>");
}

TEST(RootData, TheServersDayGoesOnWithGameTime) {
    ShellGame game;
    game.lobby();
    game.get<RootData>().setServerTime(86400.5);
    game.wait(1s);
    // The first second takes the day from 0.5 to 1.5 s, as 86400 s are a full day. At time scale 0
    // the next wait adds nothing.
    game.engine().clock().setTimeScale(0);
    game.wait(1s);
    EXPECT_NEAR(game.get<RootData>().getCurrentDayOfTime(), 1.5, 1e-6);
}

TEST(MgrSound, DropsWhatItHasNoVoiceFor) {
    struct Speaker : AudioOutput {
        int& plays;
        explicit Speaker(int& counter) : plays(counter) {}
        void prepare(int, const AudioClip&) override {}
        void play(int, float, bool) override { ++plays; }
        void stop(int) override {}
    };
    // Declared before the game, because the speaker keeps a reference to it and is owned by the
    // game, which is destroyed first.
    int plays = 0;
    ShellGame game;
    game.lobby();
    game.get<Audio>().setOutput(std::make_unique<Speaker>(plays));
    // Asks for the same sound four times at once and returns how many reached the output, setting
    // the counter back to 0 for the next call.
    const auto playsOf = [&](std::string_view name) {
        for (int i = 0; i < 4; ++i) game.get<MgrSound>().PlayFX(name);
        return std::exchange(plays, 0);
    };
    EXPECT_EQ(playsOf("sn7"), 3);
    EXPECT_EQ(playsOf("sn3"), 1);
    // Gives the sounds started above time to end. Otherwise busy voices could explain the later
    // numbers, above all the 0 after the sound is switched off.
    game.wait(2s);
    game.get<MgrSound>().AddFX("sn3", 2, 1);
    EXPECT_EQ(playsOf("sn3"), 2);
    game.get<RootData>().setSoundState(false);
    EXPECT_EQ(playsOf("sn7"), 0);
}

}  // namespace
}  // namespace vantor::test
