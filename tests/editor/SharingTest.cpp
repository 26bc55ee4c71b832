#include "MapsGame.h"
#include "server/Server.h"
#include "shell/UserData.h"
#include "support/PlainPng.h"

namespace vantor::test {
namespace {

void clearAndUpload(MapsGame& game, const std::string& title) {
    game.click("button_play");
    ASSERT_TRUE(game.reachesScreen("MainGameTool"));
    game.run("click button_ok\nclick button_upload");
    game.enterText(title);
}

TEST(Sharing, OnePlayerBuildsAMapAndAnotherPlaysAndRecommendsIt) {
    const TempFolder serverFolder;
    const server::Server server({.dataFolder = serverFolder.path()});

    MapsGame author({.server = server.url()});
    author.openEditor();
    author.drawDrop();
    author.draw("18:5", {{9, 12}, {10, 12}});
    clearAndUpload(author, "첫 Drop!");
    EXPECT_EQ(author.alert(), author.strings().MAP_UPLOAD_COMPLETED);
    author.clickAndSettle("button_ok");
    EXPECT_EQ(author.node("item_0_0/label_title").text, "첫Drop");
    EXPECT_EQ(author.get<UserData>().getMakeMapCount(), 1);

    MapsGame player({.server = server.url()});
    player.openBrowser();
    player.clickAndSettle("button_myMap");
    EXPECT_TRUE(player.node("panel_empty").active);
    player.click("button_search");
    player.enterText("첫d");
    player.clickAndSettle("item_0_0");
    ASSERT_EQ(player.tools().listPreviewMapObject.size(), 4u);
    EXPECT_EQ(player.tools().listPreviewMapObject[0]->position(), (Vec2{-161.5, 38}));

    player.click("button_play");
    EXPECT_EQ(player.objects().back().subKind, 5);
    ASSERT_TRUE(player.runUntil([&] { return player.alert() == player.strings().RECOMMEND_MESSAGE; }));
    player.clickAndSettle("button_o");
    EXPECT_TRUE(player.node("item_0_0/sprite_selected").active) << "the browser is as it was left";

    player.click("button_play");
    ASSERT_TRUE(player.reachesScreen("MainPlayerMaps")) << "nobody is asked twice";
    player.click("button_report");
    player.clickAndSettle("button_o");
    EXPECT_FALSE(player.node("button_report").active);
    EXPECT_EQ(player.alert(), "");

    author.clickAndSettle("button_myMap");
    EXPECT_EQ(author.node("item_0_0/label_play").text, "2");
    EXPECT_EQ(author.node("item_0_0/label_like").text, "1");
}

TEST(Sharing, AdsHoldTheTestPlayAndLeaveTheRecommendQuestionOpen) {
    MapsGame game;
    game.settings().ads = game.folder.write("ads/any.png", plainPng()).parent_path();
    game.openEditor();
    game.get<UserData>().doneAppReview();
    game.get<UserData>().setLastClearStageIndex(60);
    game.drawDrop();
    game.run("click button_play\nwait 3");
    EXPECT_EQ(game.state().screen, "MainGamePlay");
    game.press(Key::Escape);
    ASSERT_TRUE(game.reachesScreen("MainGameTool"));
    game.run("click button_ok\nclick button_upload");
    game.enterText("Drop");
    game.clickAndSettle("button_ok");

    game.clickAndSettle("item_0_0");
    game.click("button_play");
    ASSERT_TRUE(game.runUntil([&] { return game.alert() == game.strings().RECOMMEND_MESSAGE; }));
    game.run("frames 2\nclick button_closeAd");
    EXPECT_EQ(game.alert(), game.strings().RECOMMEND_MESSAGE);
    game.clickAndSettle("button_o");
    EXPECT_EQ(game.state().screen, "MainPlayerMaps");
}

TEST(Sharing, AUsedTitleOrARefusalKeepsTheMapForAnotherTry) {
    MapsGame game;
    for (int round = 0; round < 2; ++round) {
        game.openEditor();
        game.drawDrop();
        clearAndUpload(game, "Twin");
    }
    EXPECT_EQ(game.alert(), game.strings().MAP_UPLOAD_TITLE_DUPLICATED);
    game.click("button_ok");
    const std::string drawn = game.drawn();

    // What another version of the game might send.
    for (const auto& [title, map] : {std::pair("two words", "1,2\r\n3,3"), {"Fine", "1,1,2"}}) {
        game.root().ShowLoading(true);
        game.tools().sendUploadMap(title, game.get<UserData>().UUID, map, [] { ADD_FAILURE() << "taken"; });
        game.settle();
        EXPECT_EQ(game.alert(), game.strings().MAP_UPLOAD_TITLE_DUPLICATED) << title;
        game.click("button_ok");
        EXPECT_FALSE(game.engine().isQuitting()) << title;
    }
    EXPECT_EQ(game.state().screen, "MainGameTool");
    EXPECT_EQ(game.drawn(), drawn);
    game.click("button_upload");
    const std::string longest = "कि" + std::string(28, '7');
    game.enterText(longest + "beyond");
    game.clickAndSettle("button_ok");
    EXPECT_EQ(game.node("item_0_0/label_title").text, longest);
    EXPECT_EQ(game.get<UserData>().getMakeMapCount(), 2);
}

}  // namespace
}  // namespace vantor::test
