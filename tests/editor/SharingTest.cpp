/*
 * Plays whole sessions of the game, driven by clicks and typed text, in which maps are drawn,
 * uploaded, found, played and rated. clearAndUpload() plays a drawn map through before it uploads
 * it, and what the upload stored is then checked in lists, in a second session or on the server
 * itself. A proxy that withholds replies and raw sockets that never finish a request bring about
 * the failures that a normal session cannot cause.
 */
#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "../server/Client.h"
#include "MapsGame.h"
#include "server/Server.h"
#include "shell/UserData.h"
#include "support/PlainPng.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

// The play has to end back in the editor, where the upload button asks for the title. A failed
// assertion leaves only this helper, so the calling test still goes on.
void clearAndUpload(MapsGame& game, const std::string& title) {
    game.click("button_play");
    ASSERT_TRUE(game.reachesScreen("MainGameTool"));
    game.run("click button_ok\nclick button_upload");
    game.enterText(title);
}

TEST(Sharing, OnePlayerBuildsAMapAndAnotherPlaysAndRecommendsIt) {
    const TempFolder serverFolder;
    // The folder is declared before the server and so outlives it, as locals are destroyed in
    // reverse order.
    const server::Server server({.dataFolder = serverFolder.path()});

    MapsGame author({.server = server.url()});
    author.openEditor();
    author.drawDrop();
    author.draw("18:5", {{9, 12}, {10, 12}});
    clearAndUpload(author, "첫 Drop!");
    EXPECT_EQ(author.alert(), author.strings().MAP_UPLOAD_COMPLETED);
    author.clickAndSettle("button_ok");
    // The space and the exclamation mark are dropped from the entered title.
    EXPECT_EQ(author.node("item_0_0/label_title").text, "첫Drop");
    EXPECT_EQ(author.get<UserData>().getMakeMapCount(), 1);

    MapsGame player({.server = server.url()});
    player.openBrowser();
    player.clickAndSettle("button_myMap");
    EXPECT_TRUE(player.node("panel_empty").active);
    player.click("button_search");
    // Only the start of the title and with a small d, so the search has to match parts and ignore
    // case.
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
    // The player finished the map twice and recommended it once; the author's own test play adds
    // nothing.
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
    // Three seconds after the start the play screen is still up, and it takes Escape to get back
    // to the editor.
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
        // The second map has one more object. With the same title, owner and map the server would
        // take the upload for a repeat and accept it, as the test of the lost reply shows.
        if (round == 1) game.draw("18:5", {{9, 12}});
        clearAndUpload(game, "Twin");
    }
    EXPECT_EQ(game.alert(), game.strings().MAP_UPLOAD_TITLE_DUPLICATED);
    game.click("button_ok");
    const std::string drawn = game.drawn();

    // What another version of the game might send.
    for (const auto& [title, map] : {std::pair("two words", "1,2\r\n3,3"), {"Fine", "1,1,2"}}) {
        game.root().ShowLoading(true);
        // Sends past the title entry, which would have dropped the space from the first title. The
        // second title is plain, so there it is the map text that is refused. The callback reports
        // success and must not run.
        game.tools().sendUploadMap(title, game.get<UserData>().UUID, map, [] { ADD_FAILURE() << "taken"; });
        game.settle();
        EXPECT_EQ(game.alert(), game.strings().MAP_UPLOAD_TITLE_DUPLICATED) << title;
        game.click("button_ok");
        EXPECT_FALSE(game.engine().isQuitting()) << title;
    }
    EXPECT_EQ(game.state().screen, "MainGameTool");
    EXPECT_EQ(game.drawn(), drawn);
    game.click("button_upload");
    // Two code points and 28 digits make 30, which is where the entry cuts. In UTF-8 that is 6 +
    // 28 = 34 bytes, so the limit does not count bytes.
    const std::string longest = "कि" + std::string(28, '7');
    game.enterText(longest + "beyond");
    game.clickAndSettle("button_ok");
    EXPECT_EQ(game.node("item_0_0/label_title").text, longest);
    EXPECT_EQ(game.get<UserData>().getMakeMapCount(), 2);
}

/// Stands between the game and a server, as a proxy does, and can answer that the server took too long to
/// reply to an upload that it has stored.
struct SlowProxy : WebHost {
    explicit SlowProxy(const std::string& serverUrl) {
        // The handler outlives the constructor call, so it copies the URL, while this lets it see
        // later changes of the flag.
        const auto pass = [=, this](const httplib::Request& request, httplib::Response& response) {
            httplib::Client server(serverUrl);
            // The target arrives already encoded, and encoding it again would turn each % into
            // %25.
            server.set_url_encode(false);
            httplib::Headers headers;
            if (request.has_header("X-HTTP-Method-Override"))
                headers.emplace("X-HTTP-Method-Override", request.get_header_value("X-HTTP-Method-Override"));
            const auto reply = request.method == "GET"
                                   ? server.Get(request.target, headers)
                                   : server.Post(request.target, headers, request.body,
                                                 request.get_header_value("Content-Type"));
            // The request has been passed on by now, so a slow upload is stored although the game
            // only sees a 504. A server that gives no reply leads to the same status.
            if (!reply || (isSlowToUploads && request.path.ends_with("/map/user"))) {
                response.status = 504;
                return;
            }
            response.status = reply->status;
            response.set_content(reply->body, reply->get_header_value("Content-Type"));
        };
        Get(".*", pass).Post(".*", pass);
    }

    // Set by the test's thread and read by the threads that answer requests.
    std::atomic<bool> isSlowToUploads = false;
};

TEST(Sharing, AnUploadWhoseReplyWasLostIsTakenAgainAsItsOwnersOnce) {
    const TempFolder serverFolder;
    const server::Server server({.dataFolder = serverFolder.path()});
    SlowProxy proxy(server.url());
    MapsGame game({.server = proxy.url()});
    game.openEditor();
    game.drawDrop();
    proxy.isSlowToUploads = true;
    clearAndUpload(game, "Kept");
    EXPECT_EQ(game.alert(), game.strings().UNABLE_CONNECT_SERVER_MESSAGE);
    game.click("button_ok");

    proxy.isSlowToUploads = false;
    game.click("button_upload");
    game.enterText("Kept");
    EXPECT_EQ(game.alert(), game.strings().MAP_UPLOAD_COMPLETED);
    game.clickAndSettle("button_ok");
    EXPECT_EQ(game.node("item_0_0/label_title").text, "Kept");
    EXPECT_EQ(game.get<UserData>().getMakeMapCount(), 1);
    EXPECT_EQ(Client(server.url()).get("all/1")["result"].size(), 1) << "stored once";
}

/// Opens a connection to the server on loopback, and starts a request that never ends.
int startSlowRequest(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Ends the request line but sends no empty line after it, so the server has to go on waiting
    // for headers.
    const std::string start = "GET /www-vantor/v1/index.php/map/all/1 HTTP/1.1\r\n";
    // Without MSG_NOSIGNAL, writing to a connection that the server has closed could end the test
    // process with SIGPIPE.
    send(socket, start.data(), start.size(), MSG_NOSIGNAL);
    return socket;
}

/// Waits up to `limit` for the server to close the connection.
bool isDropped(int socket, std::chrono::milliseconds limit) {
    for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;) {
        pollfd polled{socket, POLLIN, 0};
        if (poll(&polled, 1, 100) <= 0) continue;
        char byte = 0;
        // Zero means closed and a negative result means an error such as a reset. A byte that
        // arrives is thrown away, so an answer sent before the close is not taken for the close.
        if (recv(socket, &byte, 1, 0) <= 0) return true;
    }
    return false;
}

TEST(Sharing, SlowConnectionsAreDroppedAndHoldUpNoPlayer) {
    const TempFolder serverFolder;
    const server::Server server({.dataFolder = serverFolder.path()});
    std::vector<int> slow;
    for (int i = 0; i < 40; ++i) slow.push_back(startSlowRequest(server.port()));
    // The regular traffic keeps the connections from looking idle, so a limit on silence alone
    // would not drop them.
    std::jthread trickle([&](const std::stop_token& stop) {
        // A header line a second, for no longer than a request could take.
        for (int second = 0; second < 12 && !stop.stop_requested(); ++second) {
            std::this_thread::sleep_for(1s);
            for (const int socket : slow) send(socket, "A: b\r\n", 6, MSG_NOSIGNAL);
        }
    });

    MapsGame player({.server = server.url()});
    player.openBrowser();
    EXPECT_EQ(player.state().screen, "MainPlayerMaps");
    EXPECT_EQ(player.alert(), "") << "answered within the game's time limit";
    for (const int socket : slow) EXPECT_TRUE(isDropped(socket, 8s));
    trickle.request_stop();
    // Joined before the sockets are closed, as the thread could otherwise write to descriptors
    // that are no longer open.
    trickle.join();
    for (const int socket : slow) close(socket);
}

}  // namespace
}  // namespace vantor::test
