/*
 * Checks how the game talks to its map and reward servers: the requests it sends, how it takes
 * good, bad, late and absent replies, and when coins are paid. One fixture puts a scripted web
 * host behind the game, whose handler runs on another thread and shares the next reply and the
 * last request with the test under a mutex. Another runs the real server on a temporary folder and
 * restarts the game to see what it remembers. A test sets the reply or the time limit first, then
 * acts, lets the game settle, and reads the alert, the coins or the cache.
 */
#include <nlohmann/json.hpp>

#include <condition_variable>
#include <filesystem>

#include "MapsGame.h"
#include "common/Text.h"
#include "editor/Crypt.h"
#include "editor/ServerProcess.h"
#include "server/Database.h"
#include "server/Rewards.h"
#include "server/Server.h"
#include "shell/FrameMainLobby.h"
#include "shell/RootData.h"
#include "shell/UserData.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

/// The threads or the open files of this process, as the system counts them.
std::size_t countOf(const char* folder) {
    // For /proc/self/fd the count includes the descriptor that the iterator itself holds open.
    // Each count carries the same extra one, so comparing two of them still works.
    const std::filesystem::directory_iterator entries(folder);
    return static_cast<std::size_t>(std::distance(begin(entries), end(entries)));
}

/// A game whose server gives every request the same answer, and notes the last one.
struct MapClient : testing::Test {
    MapClient() {
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            // Other requests get an empty answer at once, so they can neither replace the noted
            // request nor be held back.
            if (request.path.find("/map/") == std::string::npos && !request.path.ends_with(".aspx")) return;
            std::unique_lock lock(mutex);
            // The method and its override are joined without a space: a POST that stands for a PUT
            // is noted as "POSTPUT". The target is kept as sent, with its percent escapes.
            heard =
                request.method + request.get_header_value("X-HTTP-Method-Override") + " " + request.target;
            for (const auto& [name, value] : request.params) heard += " " + name + "=" + value;
            // Waiting gives up the mutex, so the test can still call reply() and lastRequest().
            // Status and body are read after the wait: a held request gets the reply that released
            // it, not the one that was set when it arrived.
            resumed.wait(lock, [this] { return !isStalled; });
            response.status = status;
            response.body = body;
        };
        host.Get(".*", answer).Post(".*", answer);
        game.settings().server = host.url();
        game.lobby();
    }
    // Releases a handler that is still held back before the members are destroyed; otherwise it
    // would wait for ever on the host's thread.
    ~MapClient() override { reply(""); }

    void reply(std::string text, int httpStatus = 200, bool stalls = false) {
        const std::lock_guard lock(mutex);
        body = std::move(text);
        status = httpStatus;
        isStalled = stalls;
        resumed.notify_all();
    }

    /// Presses for the reward while its reply is held back: the player is told that none came.
    void pressForARewardInVain() {
        // The limit of one second covers the wait for the overlay to lift, so callers first set a
        // reward time limit well below it.
        game.click("button_ok");
        EXPECT_TRUE(game.runUntil([&] { return !game.state().loading; }, 1s));
        EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_1);
        game.press(Key::Escape);
    }

    /// Lets the held reply of 404 coins come, and confirms its alert.
    void collectTheLateReward(std::int64_t coinsBefore) {
        reply("404");
        game.settle();
        EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_0);
        EXPECT_EQ(game.node("panel_reward/label").text, "404");
        // The coins are added when the alert is confirmed, not when the reply arrives, so the
        // count is compared after this key.
        game.press(Key::Escape);
        EXPECT_EQ(game.state().coins, coinsBefore + 404);
    }

    // Settles first, so that the request has been made, then locks, because the handler writes the
    // text on another thread. Cutting the common path leaves "POST map/user" and the parameters.
    std::string lastRequest() {
        game.settle();
        const std::lock_guard lock(mutex);
        return replaceAll(heard, "/www-vantor/v1/index.php/", "");
    }

    // The handler uses these members, so they are declared before the host and outlive it.
    std::mutex mutex;
    std::condition_variable resumed;
    std::string heard;
    std::string body = "{}";
    int status = 200;
    bool isStalled = false;
    WebHost host;
    MapsGame game;
};

TEST_F(MapClient, SendsEachRequestAsTheServerExpectsIt) {
    ToolData& tools = game.tools();
    // The line breaks of the map travel as "|", and the "&" in the user's name must not split the
    // form into another field.
    tools.sendUploadMap("맵1", "A&B", "1,2\r\n3,17:2\r\n0,0", {});
    EXPECT_EQ(lastRequest(), "POST map/user csv=1,2|3,17:2|0,0 title=맵1 user_id=A&B");
    // The title becomes one part of the path, so its slash and question mark have to be escaped,
    // or they would change the address.
    tools.sendLoadMapListBySearch("../é?", 2, {});
    EXPECT_EQ(lastRequest(), "GET map/title/..%2F%C3%A9%3F/2");
    tools.sendLoadMapListByMe("a/b", {});
    EXPECT_EQ(lastRequest(), "GET map/user/a%2Fb");
    tools.sendLoadMapListByLike(3, {});
    EXPECT_EQ(lastRequest(), "GET map/daily/like/3");
    tools.sendLoadMapListByPlaycount(4, {});
    EXPECT_EQ(lastRequest(), "GET map/daily/play/4");
    tools.sendReportMap(7, {});
    EXPECT_EQ(lastRequest(), "POSTPUT map/bad map_id=7");
    tools.sendRecommendMap(7);
    EXPECT_EQ(lastRequest(), "POSTPUT map/recommend map_id=7 recommend_count=1");
    tools.sendPlayMap(7);
    EXPECT_EQ(lastRequest(), "POSTPUT map/play map_id=7 play_count=1");
    EXPECT_EQ(game.alert(), "");
}

TEST_F(MapClient, EachFailureLiftsTheOverlayAndTellsThePlayer) {
    const std::string& unreachable = game.strings().UNABLE_CONNECT_SERVER_MESSAGE;
    // The row that stops the host comes last, since the host is not started again. "[]" and "0"
    // are valid JSON, but not the object that a reply has to be.
    const struct {
        std::string body;
        std::string alert;
        int httpStatus = 200;
        bool stalls = false;
        bool isDown = false;
    } failures[] = {
        {.body = "{}", .alert = unreachable, .httpStatus = 500},
        {.body = "{}", .alert = unreachable, .stalls = true},
        {"<html>", unreachable},
        {"", unreachable},
        {"[]", unreachable},
        {"0", unreachable},
        {R"({"status": -1000})", game.strings().MAP_UPLOAD_TITLE_DUPLICATED},
        {R"({"status": -204})", game.strings().MAP_SEARCH_TITLE_NO_EXIST},
        {.body = "{}", .alert = unreachable, .isDown = true},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(&failure - failures);
        reply(failure.body, failure.httpStatus, failure.stalls);
        // The long limit keeps a slow machine from timing out in the other rows, which would show
        // the same alert for the wrong reason.
        game.get<ServerProcess>().mapTimeLimit = failure.stalls ? 0.1s : 60s;
        if (failure.isDown) host.stop();

        // The overlay is put up by hand, so that the check below proves that the failure took it
        // down.
        game.root().ShowLoading(true);
        game.tools().sendLoadMapListByIndex(1, [] { ADD_FAILURE() << "completed"; });
        game.settle();
        EXPECT_EQ(game.alert(), failure.alert);
        EXPECT_FALSE(game.state().loading);
        game.press(Key::Escape);
        EXPECT_FALSE(game.engine().isQuitting());
    }
    // No failed reply counts as a page, so the next request still asks for the first one.
    EXPECT_EQ(game.tools().nextLoadMapPageIndex, 1);
}

TEST_F(MapClient, AStatusThatIsNotAnIntegerCountsAsSuccess) {
    // The texts hold numbers that would be failures as integers, and -1000.0 equals a known
    // failure but is written as a fraction. 4294967296 is 2 to the power of 32, more than a 32-bit
    // integer holds.
    for (const char* status : {R"("-204")", R"("5")", "-1000.0", "true", "4294967296"}) {
        reply(fmt::format(R"({{"status": {}, "result": []}})", status));
        int completions = 0;
        game.tools().sendLoadMapListByIndex(1, [&] { ++completions; });
        game.settle();
        EXPECT_EQ(completions, 1) << status;
        EXPECT_EQ(game.alert(), "") << status;
    }
}

TEST_F(MapClient, AnUnknownStatusEndsTheAppOnceItIsConfirmed) {
    const std::string tail = std::string(300, 'x') + "end";
    reply(nlohmann::json{{"status", 7}, {"msg", "old {0} \"client\" \\\n" + tail}}.dump());
    game.tools().sendPlayMap(1);
    game.settle();
    EXPECT_THAT(game.alert(), HasSubstr(R"("7"_"old {0} \"client\" \\\n)" + tail + '"'));
    EXPECT_FALSE(game.engine().isQuitting());
    game.click("button_ok");
    EXPECT_TRUE(game.engine().isQuitting());
}

TEST_F(MapClient, AMessageOfMegabytesShowsAScreenfulAndIsLoggedCut) {
    std::string message;
    while (message.size() < 3'000'000) message += "서버 점검 중 ";
    reply(nlohmann::json{{"status", 7}, {"msg", message + "end"}}.dump());
    testing::internal::CaptureStderr();
    game.tools().sendPlayMap(1);
    game.settle();
    const std::string log = testing::internal::GetCapturedStderr();

    const std::string alert = game.alert();
    EXPECT_LT(alert.size(), 2000u);
    EXPECT_THAT(alert, StartsWith(R"(unknown error["7"_"서버 점검 중 서버)"));
    EXPECT_THAT(alert, EndsWith(R"(…"])"));
    // Decoding and encoding again gives the same bytes just if no character was split; a Korean
    // syllable takes three bytes in UTF-8.
    EXPECT_EQ(encodeUtf8(decodeUtf8(alert)), alert) << "cut inside a character";
    EXPECT_LT(log.size(), 2000u);
    EXPECT_THAT(log, HasSubstr("status 7: 서버 점검 중 서버"));
    // The log gives the full size although it is cut: the 3 added bytes are the word "end".
    EXPECT_THAT(log, HasSubstr(fmt::format("({} bytes in all)", message.size() + 3)));
    game.click("button_ok");
    EXPECT_TRUE(game.engine().isQuitting());
}

TEST_F(MapClient, TheCacheKeepsItsOrderAndTheLoadedTexts) {
    ToolData& tools = game.tools();
    int completions = 0;
    const auto loadPage = [&](std::string page) {
        reply(std::move(page));
        tools.sendLoadMapListByIndex(tools.nextLoadMapPageIndex, [&] { ++completions; });
        game.settle();
    };
    const auto loadText = [&](int id, std::string text) {
        reply(std::move(text));
        tools.sendLoadMapData(id, [&](const ResponseStageData&) { ++completions; });
        game.settle();
    };

    loadPage(R"({"time": 86490, "result": [{"id": 9, "title": "a"}, {"id": "4", "play_count": 1.5}]})");
    // 86490 seconds are one day of 86400 and 90 more, so the clock stands 90 seconds into the day,
    // give or take the time the test takes.
    EXPECT_NEAR(game.get<RootData>().getCurrentDayOfTime(), 90, 1);
    loadText(9, R"({"result": {"data": "1,2|3,3"}})");
    loadPage(R"({"result": [{"id": 6, "play_count": "5"}, 5, {"id": 9, "title": "b", "play_count": 3}]})");
    loadPage(R"({"result": []})");
    loadPage("{}");
    EXPECT_EQ(completions, 5);
    // Three replies held an array, the empty one included, which moves the index from 1 to 4. The
    // bare "{}" completes as well, but leaves the index alone.
    EXPECT_EQ(tools.nextLoadMapPageIndex, 4) << "only an array counts as a page";
    std::vector<std::string> cached;
    for (const auto& map : tools.listMapData) {
        cached.push_back(fmt::format("{} {} {} {}", map.id, map.title, map.play_count, map.csv));
    }
    // Entry 9 came twice: it keeps its place and its loaded text, and takes the new title and
    // count. The id "4" is a text and is stored as 0, and the bare 5 in the list is skipped.
    EXPECT_THAT(cached, ElementsAre("9 b 3 1,2\r\n3,3", "0  0 ", "6  0 ")) << "numbers in texts count as 0";
    EXPECT_EQ(game.alert(), "");

    // Entry 6 gets a reply without data. For 4 the data is there, but no cached entry has that id,
    // as it was stored as 0. Both fail, and neither callback runs.
    for (const auto& [id, text] : {std::pair(6, R"({"result": {}})"), {4, R"({"result": {"data": "1"}})"}}) {
        loadText(id, text);
        EXPECT_EQ(game.alert(), game.strings().UNABLE_CONNECT_SERVER_MESSAGE) << text;
        game.press(Key::Escape);
    }
    EXPECT_EQ(completions, 5);
}

TEST_F(MapClient, StoresAListReplyAsLargeAsTheGameTakes) {
    std::string page = R"({"result":[)";
    int last = 0;
    while (page.size() < 4'000'000) page += fmt::format(R"({{"id":{}}},)", ++last);
    reply(page + R"({"id":2,"title":"again"}]})");
    const auto& cached = game.tools().listMapData;
    // The counter keeps running, so the work of this one reply is the difference from here.
    const std::size_t comparedBefore = cached.idsCompared();
    int completions = 0;
    game.tools().sendLoadMapListByIndex(1, [&] { ++completions; });
    game.settle();

    EXPECT_EQ(completions, 1);
    // Each entry is looked up before it is stored: a walk through the cache would compare half of it, some
    // 150,000 ids, for each one.
    EXPECT_LE(cached.idsCompared() - comparedBefore, 4 * cached.size()) << "a lookup compares a few ids";
    ASSERT_EQ(cached.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(cached.begin()[1].title, "again") << "a repeated id keeps its place";
    EXPECT_EQ(cached.end()[-1].id, last);
    ASSERT_NE(game.tools().findMap(last / 2), nullptr);
    EXPECT_EQ(game.tools().findMap(last / 2)->id, last / 2);
}

TEST_F(MapClient, OnlyAGoodRewardReplyIsPaid) {
    const auto coins = game.state().coins;
    game.run("click button_option\nclick button_reward");
    EXPECT_THAT(game.node("FrameModalReward/contents/label_message").text,
                HasSubstr(game.settings().supportAddress));

    // The body alone would read as 404 coins; the HTTP status is what makes the reply a failure.
    reply("404", 404);
    game.clickAndSettle("button_ok");
    EXPECT_FALSE(game.state().loading);
    EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_1);
    game.press(Key::Escape);

    // The player is told when the time is up, and paid when the reply comes.
    reply("404", 200, true);
    game.get<ServerProcess>().rewardTimeLimit = 0.1s;
    pressForARewardInVain();
    EXPECT_EQ(game.state().coins, coins) << "nothing is paid before the reply";
    collectTheLateReward(coins);
    EXPECT_EQ(lastRequest(),
              "POST /QuarvelGameData/GameReward.aspx gameid=1001 idx=" + game.get<UserData>().CSUUID);
}

TEST_F(MapClient, APressWhileARewardIsOnItsWayWaitsForItAndIsPaidOnce) {
    const auto coins = game.state().coins;
    game.run("click button_option\nclick button_reward");
    reply("404", 200, true);
    game.get<ServerProcess>().rewardTimeLimit = 0.1s;
    // The second press comes while the first request is still held. It must wait for that same
    // reply, so the total rises by 404 and not by 808.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        pressForARewardInVain();
    }

    collectTheLateReward(coins);
    EXPECT_EQ(game.get<UserData>().getRewardDue(), 0) << "the reply came for both presses";
}

TEST(RewardRequest, ASilentServerIsGivenUpAndLeavesNothingBehind) {
    SilentHost host;
    MapsGame game;
    game.settings().rewardServer = host.url();
    game.lobby();
    game.run("click button_option\nclick button_reward");
    game.settle();
    ServerProcess& client = game.get<ServerProcess>();
    // The first limit decides when the player is told that nothing came, the second when the
    // silent request itself is given up. In between, the request lives on, and later presses join
    // it: hence one extra thread and one connection for three presses.
    client.rewardTimeLimit = 0.1s;
    client.rewardStallLimit = 2s;
    const std::size_t threads = countOf("/proc/self/task");
    const std::size_t files = countOf("/proc/self/fd");

    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        game.click("button_ok");
        EXPECT_TRUE(game.runUntil([&] { return !game.state().loading; }, 1s));
        EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_1);
        game.press(Key::Escape);
        EXPECT_LE(countOf("/proc/self/task"), threads + 1);
    }
    EXPECT_EQ(host.connections(), 1u);
    // The host keeps its end of each connection open, among this process's files.
    EXPECT_TRUE(game.runUntil(
        [&] {
            return countOf("/proc/self/task") == threads &&
                   countOf("/proc/self/fd") == files + host.connections();
        },
        10s));
    // Giving up the request raises no second alert, as the player has already been told.
    EXPECT_EQ(game.alert(), "");
}

/// A game that asks the real reward server for what was granted to it.
struct Rewards : testing::Test {
    Rewards() {
        game.settings().server = server.url();
        game.lobby();
        coins = game.state().coins;
        // The grant is written straight into the server's database. It needs the player's id, so
        // it is made after the game has reached the lobby.
        server::Database database(serverFolder.path());
        server::grantReward(database, game.get<UserData>().CSUUID, 150);
    }

    void askForTheReward() { game.run("click button_option\nclick button_reward\nclick button_ok"); }

    /// Starts the game again, and runs it until the lobby has settled.
    void restart() {
        game.stop();
        ASSERT_TRUE(game.runUntil(
            [&] {
                // The frame is asked for just when the scene is "Game"; until then the lobby
                // counts as not ready.
                const auto* lobby =
                    game.engine().sceneName() == "Game" ? game.root().frame<FrameMainLobby>() : nullptr;
                return lobby && lobby->hasPages();
            },
            20s));
        game.frames();
    }

    // The folder is declared before the server that works in it, and so is removed after the
    // server has gone.
    TempFolder serverFolder;
    const server::Server server{{.dataFolder = serverFolder.path()}};
    MapsGame game;
    std::int64_t coins = 0;
};

TEST_F(Rewards, CoinsThatTheGameWasClosedOnArePaidOnceAtTheNextStart) {
    askForTheReward();
    game.settle();
    EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_0);
    EXPECT_EQ(game.node("panel_reward/label").text, "150");

    // The game is stopped with the alert unconfirmed, so the first start shows it again and pays
    // on Escape. The second start shows nothing and already has the 150 coins, which proves that
    // the payment was saved and not repeated.
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        restart();
        EXPECT_EQ(game.alert(), start == 1 ? game.strings().REWARD_MESSAGE_0 : "");
        EXPECT_EQ(game.state().coins, coins + (start == 1 ? 0 : 150));
        game.press(Key::Escape);
        EXPECT_EQ(game.state().coins, coins + 150);
    }
    EXPECT_EQ(game.node("LeftAnchor/panel_userCoin/label_coin").text, std::to_string(coins + 150));
}

TEST_F(Rewards, AReplyThatComesAfterThePlayerWasToldThatNoneCameIsPaid) {
    // The server waits for its database, as long as this connection holds it.
    server::Connection holder(serverFolder.path() / "server.db");
    // Takes SQLite's write lock before the reward is asked for, which holds the server's answer
    // back beyond the limit of 0.2 seconds until the COMMIT below.
    holder.script("BEGIN IMMEDIATE");
    game.get<ServerProcess>().rewardTimeLimit = 0.2s;
    askForTheReward();
    EXPECT_TRUE(game.runUntil([&] { return !game.state().loading; }, 2s));
    EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_1);
    game.press(Key::Escape);

    holder.script("COMMIT");
    game.settle();
    EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_0);
    EXPECT_EQ(game.state().coins, coins);
    game.press(Key::Escape);
    EXPECT_EQ(game.state().coins, coins + 150);

    // The grant is used up: asking again brings the message that no reward came, and a restart
    // pays nothing more.
    game.clickAndSettle("button_ok");
    EXPECT_EQ(game.alert(), game.strings().REWARD_MESSAGE_1);
    restart();
    EXPECT_EQ(game.alert(), "");
    EXPECT_EQ(game.state().coins, coins + 150);
}

TEST(Crypt, AgreesWithTheStandardsAndRefusesBadInput) {
    EXPECT_EQ(ServerHttp::EncodeKey("seed", "game", 7), "a0456e778c39b1114ca404f58c6235b9");

    Engine engine;
    engine.get<Settings>().cipherVector = "fedcba9876543210";
    const Crypt crypt(engine, "0123456789abcdef0123456789abcdef");
    // The text has 11 characters but 13 bytes, which padding fills up to one block of 16, or 24
    // characters in Base64. The key has 32 bytes, the 256 bits that the cipher needs.
    EXPECT_EQ(crypt.AESEncrypt256("héllo wörld"), "FwFNo64QxVmeHw5zVVze3A==");
    EXPECT_EQ(crypt.AESDecrypt256("FwFNo64QxVmeHw5zVVze3A=="), "héllo wörld");
    // "FwFN" is valid Base64, but gives 3 bytes, which is no whole block. Bad input yields no
    // value instead of an empty text.
    for (const char* bad : {"", "==", "FwFN", "not Base64"})
        EXPECT_EQ(crypt.AESDecrypt256(bad), std::nullopt) << bad;
    EXPECT_EQ(Crypt(engine, "short").AESEncrypt256("text"), std::nullopt);
}

}  // namespace
}  // namespace vantor::test
