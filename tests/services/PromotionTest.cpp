/*
 * Runs the promotion board and the cross promotion against local servers. The game reads
 * main.json, follows its own id to a category and from there to list.json, then fetches the
 * pictures named in that list into its cache. The fixture writes these files with serve, and start
 * restarts the game and waits for the downloads, so files must be served before start. The tests
 * then look at the board, the opened links and the cache.
 */
#include <fmt/format.h>

#include "common/Text.h"
#include "engine/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "server/Server.h"
#include "services/QuarvelData.h"
#include "shell/RootBase.h"
#include "shell/Util.h"
#include "support/Game.h"
#include "support/PlainPng.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;

/// A real server with a list of games, and the game that asks it. In its documents "@" stands for the folder.
class Promotion : public testing::Test {
protected:
    static constexpr const char* index =
        R"({"APPS": {"org.example.vantor": "a"}, "CATEGORYS": {"a": "@list.json"}})";

    // Makes a list with RATE 100 and the given number of games. The picture links carry no
    // extension, though the files are served as p.png and icon.png. The & in the package ids
    // exposes a store link that is not escaped.
    static std::string listOf(int games) {
        std::string list = R"({"RATE": 100, "BG_IMG_URL_ROW": "@p", "GOTIT_IMG_URL": "@p", "X_IMG_URL": "@p",
            "ICONBACK_IMG_URL": "@p", "MORE_IMG_URL": "@p", "START_IMG_URL": "@p", "PACKAGE": [)";
        for (int i = 0; i < games; ++i) {
            list += fmt::format(R"({}{{"AOS_PACKAGE": "game&{}", "IMG_URL": "@icon"}})", i ? "," : "", i);
        }
        return list + "]}";
    }

    void serve(const std::string& name, std::string_view content) {
        // Only documents have their @ replaced; in a picture the same byte is data, and replacing
        // it would damage the file.
        const bool isDocument = name.ends_with(".json");
        site.write("moregame/" + name,
                   isDocument ? replaceAll(content, "@", server.url() + "/moregame/") : std::string(content));
    }
    void serveGames(int count) {
        serve("main.json", index);
        serve("list.json", listOf(count));
        serve("p.png", plainPng());
        serve("icon.png", plainPng());
    }

    /// Starts anew, and holds the first scene until the downloads are over, however slow the machine is.
    void start() {
        game.stop();
        game.engine().clock().setTimeScale(0);
        game.settle();
        game.engine().clock().setTimeScale(1);
        ASSERT_TRUE(game.runUntil([&] { return game.root().isShowing(FRAME_NAME::MainLobby); }));
        game.frames(20);
    }
    std::filesystem::path cache() { return rundelLib::UtilCommon::GetCacheFilePath(game.engine()); }
    bool showsBoard() { return game.root().isShowing(FRAME_NAME::ModalMoreGames); }
    std::vector<std::string> clickEverySlot() {
        game.openedLinks.clear();
        for (int k = 0; k < 12; ++k) {
            const std::string slot = fmt::format("game{}", k);
            if (game.node(slot).active) game.click(slot);
        }
        return game.openedLinks;
    }

    // The order counts: the server needs the folder's path and the game needs the server's
    // address. Destruction runs the other way, so the game ends first.
    TempFolder site;
    server::Server server{{.dataFolder = site.path()}};
    Game game{{.promotionHost = server.url(), .store = "https://store.example"}};
};

TEST_F(Promotion, TheBoardAppearsAndLeadsToTheStore) {
    serveGames(2);
    start();
    ASSERT_TRUE(showsBoard());
    const std::string page = "https://store.example/store/apps/details?id=game%26";
    EXPECT_THAT(clickEverySlot(), testing::UnorderedElementsAre(page + "0", page + "1"));
    game.click("RightAnchor/start");
    EXPECT_FALSE(showsBoard());

    for (QuarvelGameData& each : game.get<QuarvelData>().mlistMoreGames) each.hasApp = true;
    game.run("lobby\nkey press escape\nclick button_moregame");
    EXPECT_THAT(game.state().dialogs, ElementsAre("ModalMoreGames"));
    EXPECT_TRUE(game.node("game0/gotit").active);
    EXPECT_EQ(clickEverySlot().size(), 2u);
}

TEST_F(Promotion, EachOpeningShowsAnotherTwelve) {
    serveGames(20);
    start();
    // Two rounds of twelve out of 20 games must share at least four, so the second is only
    // required to differ from the first, not to be free of its games.
    const auto first = clickEverySlot();
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), 12u);
    game.run("lobby\nclick button_moreGames");
    EXPECT_THAT(clickEverySlot(), testing::AllOf(testing::SizeIs(12), testing::Ne(first)));
}

TEST_F(Promotion, ASecondStartDownloadsOnlyWhatIsDamaged) {
    serveGames(1);
    start();
    // Both pictures change on the server, but only the icon is damaged in the cache, cut to 40
    // bytes. So the background must keep its old width of 8 while the icon becomes the new 3x3
    // picture.
    serve("p.png", plainPng(3, 3));
    serve("icon.png", plainPng(3, 3));
    ASSERT_FALSE(replaceFile(cache() / "icon.png", plainPng().substr(0, 40)));
    start();
    ASSERT_TRUE(showsBoard());
    EXPECT_EQ(game.findNode("FrameModalMoreGames/bg")->at<Image>().picture->width(), 8);
    EXPECT_EQ(readFile(cache() / "icon.png"), plainPng(3, 3));
}

TEST_F(Promotion, TheRateDecidesWhetherTheBoardOpensByItself) {
    serveGames(0);
    serve("list.json", replaceAll(listOf(0), "100", "30"));
    start();
    for (const int draw : {0, 30, 31, 99}) {
        // Looks for a seed whose first draw below 100 is the wanted number, then starts a fresh
        // generator from it, because the search has used up that draw. With a rate of 30, a draw
        // of 30 still opens the board and 31 does not.
        std::uint64_t seed = 0;
        while (Random(seed).below(100) != draw) ++seed;
        game.engine().random() = Random(seed);
        EXPECT_EQ(game.get<QuarvelData>().CanShowMoreGames(true), draw <= 30) << draw;
    }
}

TEST_F(Promotion, EachFailureLeavesItHidden) {
    // Picture links get their .png added later, so the local file's link drops it here, and the
    // next line serves a picture named just .png for the bare folder link. Both links would then
    // lead to a good picture, and only a refusal of the link itself can hide the board.
    const std::string local = site.write("local.png", plainPng()).replace_extension();
    serve(".png", plainPng());
    const auto withIcon = [](const std::string& link) { return replaceAll(listOf(1), "@icon", link); };
    const std::pair<std::string, std::string> faults[] = {
        {"main.json", "<html>"},
        {"main.json", R"({"APPS": 3})"},
        {"main.json", replaceAll(index, "\"a\"", "\"none\"")},
        {"main.json", replaceAll(index, "@list", "@missing")},
        {"main.json", replaceAll(index, "@", "file://" + site.path().string() + "/moregame/")},
        {"list.json", "[]"},
        {"list.json", replaceAll(listOf(1), "X_IMG_URL", "OTHER")},
        {"list.json", withIcon("")},
        {"list.json", withIcon("@missing")},
        {"list.json", withIcon("@")},
        {"list.json", withIcon("file://" + local)},
        {"icon.png", "no picture"},
        {"icon.png", plainPng(2049, 1)},
        {"icon.png", plainPng() + std::string(5 << 20, ' ')},
    };
    for (const auto& [file, content] : faults) {
        SCOPED_TRACE(file + ": " + content.substr(0, 400));
        // A round starts from good files and spoils one of them, and the cache is emptied at its
        // end, so that nothing from an earlier round can cause or hide a failure.
        serveGames(1);
        serve(file, content);
        start();
        EXPECT_FALSE(showsBoard());
        EXPECT_FALSE(game.findNode("button_moreGames")->at<Button>().isUsable());
        EXPECT_NE(readFile(cache() / file), content);
        std::filesystem::remove_all(cache());
    }
}

TEST_F(Promotion, ACrossPromotedGameOpensItsPageAndCloses) {
    serve("p.png", plainPng());
    WebHost host;
    host.Post("/QuarvelExtNotify/ExtNotify.aspx",
              [&](const httplib::Request& request, httplib::Response& reply) {
                  // The reply builds its id from the one in the request, so the link ending in
                  // for.org.example.vantor shows that the game sent its own id.
                  reply.body = fmt::format(R"({{"notilist": [{{"id": "for.{}", "url": "{}/moregame/p"}}]}})",
                                           request.get_param_value("id"), server.url());
              });
    game.settings().crossPromotionHost = host.url();
    QuarvelData& data = game.get<QuarvelData>();
    game.engine().clock().setTimeScale(0);
    data.start(data.SendQuarvelCross());
    game.settle();
    game.engine().clock().setTimeScale(1);
    game.run("wait 4\nclick FrameModalCrossGame/bg");
    EXPECT_THAT(game.openedLinks, ElementsAre(testing::EndsWith("id=for.org.example.vantor")));
    EXPECT_FALSE(game.root().isShowing(FRAME_NAME::ModalCrossGame));
}

}  // namespace
}  // namespace vantor::test
