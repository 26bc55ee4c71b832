#include <csignal>
#include <future>
#include <mutex>

#include "ServerFixture.h"
#include "support/Process.h"

namespace vantor::test {
namespace {

using namespace testing;
using ServerPages = ServerFixture;
using ServerRewards = ServerFixture;

/// Waits for the line that a starting server prints.
std::string urlOf(const Process& server) {
    const std::string line = server.readLine();
    return line.substr(line.find("http://"));
}

TEST_F(ServerPages, ServesTheConsentPageAndPromotionFilesButNothingBesideThem) {
    EXPECT_THAT(client.http.Get("/GdprServer/aosdesc.html")->body, HasSubstr("installation id"));
    EXPECT_EQ(client.http.Get("/moregame/main.json")->status, 404);

    const std::string picture("\x89PNG\0\r\n", 7);
    folder.write("moregame/art/a b.png", picture);
    EXPECT_EQ(client.http.Get("/moregame/art/a%20b.png")->body, picture);
    EXPECT_EQ(client.http.Get("/moregame/art/a%20b.png", {{"Range", "bytes=0-,0-"}})->status, 404);

    const auto secret = folder.write("moregame-private/secret", "secret");
    std::filesystem::create_symlink(secret, folder.path() / "moregame/link");
    for (const std::string& name :
         std::vector<std::string>{"../moregame-private/secret", "art/%2e%2e/..%2fmoregame-private/secret",
                                  secret, "link", "art", "", "art/a%20b.png%00", std::string(5000, 'a')}) {
        EXPECT_EQ(client.http.Get("/moregame/" + name)->status, 404) << name;
    }
}

TEST_F(ServerRewards, AGrantIsPaidExactlyOnceEvenToManyRequestsAtATime) {
    const auto grant = [&](const char* coins) {
        return Process("vantor-server", {"grant", "70867728950e", coins, "--data", folder.path()}).exitCode();
    };
    const auto claim = [&](const char* id) {
        const httplib::Params form{{"idx", id}, {"gameid", "1"}};
        return Client(server.url()).http.Post("/QuarvelGameData/GameReward.aspx", form)->body;
    };
    EXPECT_EQ(grant("100"), 0);
    EXPECT_EQ(grant("50"), 0);
    for (const char* coins : {"0", "many", "1000000000"}) EXPECT_NE(grant(coins), 0) << coins;
    EXPECT_EQ(claim("000000000000"), "0");

    std::vector<std::future<std::string>> claims(4);
    for (auto& pending : claims) pending = std::async(std::launch::async, claim, "70867728950E");
    std::vector<std::string> paid;
    for (auto& pending : claims) paid.push_back(pending.get());
    EXPECT_THAT(paid, UnorderedElementsAre("150", "0", "0", "0"));
}

TEST(ServerProgram, LosesNoConfirmedUploadWhenItIsKilled) {
    const TempFolder folder;
    const std::vector<std::string> arguments = {"--data", folder.path(), "--port", "0"};
    std::vector<std::string> confirmed;
    {
        Process server("vantor-server", arguments);
        const std::string url = urlOf(server);
        std::mutex mutex;
        std::vector<std::jthread> uploaders;
        for (const char* prefix : {"A", "B", "C", "D"}) {
            uploaders.emplace_back([&, prefix] {
                for (int i = 0;; ++i) {
                    const std::string title = prefix + std::to_string(i) + "x";
                    if (Client(url).upload(title)["status"] != 0) return;
                    const std::scoped_lock lock(mutex);
                    confirmed.push_back(title);
                    if (confirmed.size() == 40) server.signal(SIGKILL);
                }
            });
        }
    }
    ASSERT_GE(confirmed.size(), 40);

    Process server("vantor-server", arguments);
    Client client(urlOf(server));
    std::vector<std::string> stored;
    const auto list = client.get("user/AUTHOR");
    for (const auto& entry : list.at("result")) {
        stored.push_back(entry.at("title"));
        EXPECT_EQ(client.get("selection/" + entry.at("id").dump())["result"]["data"], "1,2|3,3");
    }
    EXPECT_THAT(stored, IsSupersetOf(confirmed));

    server.signal(SIGTERM);
    EXPECT_EQ(server.exitCode(), 0);
}

TEST(ServerProgram, RefusesATakenPortAndAnUnusableFolder) {
    const TempFolder folder;
    const server::Server first({.dataFolder = folder.path()});
    EXPECT_THROW(server::Server({.dataFolder = folder.path(), .port = first.port()}), std::runtime_error);
    EXPECT_EQ(Process("vantor-server", {"--data", folder.write("file", ""), "--port", "0"}).exitCode(), 1);
}

TEST(ServerStorage, ADamagedDatabaseFailsRequestsAndIsLeftAlone) {
    const TempFolder folder;
    const std::string damaged(4096, 'x');
    folder.write("server.db", damaged);
    const server::Server server({.dataFolder = folder.path()});
    Client client(server.url());
    EXPECT_EQ(client.upload("Title"), nlohmann::json());
    EXPECT_EQ(client.asPlayer('a', "sign-in")->status, 500);
    EXPECT_EQ(folder.read("server.db"), damaged);
}

}  // namespace
}  // namespace vantor::test
