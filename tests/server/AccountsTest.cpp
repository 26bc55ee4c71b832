#include "ServerFixture.h"
#include "server/Tickets.h"

namespace vantor::test {
namespace {

using namespace testing;
using nlohmann::json;
using ServerAccounts = ServerFixture;

TEST_F(ServerAccounts, OnlyASignedInPlayerIsHeardAndOnlyAboutKnownThings) {
    for (const char* endpoint : {"progress", "achievements", "score", "leaderboard", "ticket"}) {
        EXPECT_EQ(client.asPlayer('a', endpoint)->status, 403) << endpoint;
    }
    EXPECT_EQ(client.http.Post("/services/v1/sign-in", httplib::Params{{"secret", "short"}})->status, 403);

    const auto reply = client.asPlayer('a', "sign-in", {{"name", " Zoë\n\xFF\u202E the quite long-winded"}});
    EXPECT_EQ(Client::parsed(reply)["name"], "Zoë the quite long-w");
    EXPECT_THAT(storedBytes(), AllOf(HasSubstr("Zoë"), Not(HasSubstr(std::string(64, 'a')))));

    EXPECT_EQ(client.asPlayer('a', "progress", {{"id", "other"}, {"progress", "100"}})->status, 400);
    EXPECT_EQ(client.asPlayer('a', "progress", {{"id", "stage_1"}, {"progress", "nan"}})->status, 400);
    EXPECT_EQ(client.asPlayer('a', "score", {{"id", "other"}, {"score", "1"}})->status, 400);
    EXPECT_EQ(client.asPlayer('a', "score", {{"id", "stars"}, {"score", "1.5"}})->status, 400);
}

TEST_F(ServerAccounts, ALeaderboardShowsTheBestAndThenThePlayersOwnRank) {
    for (char player = 'A'; player <= 'A' + 27; ++player) {
        client.asPlayer(player, "sign-in");
        client.asPlayer(player, "score",
                        {{"id", "stars"}, {"score", std::to_string(std::min<int>(player, 'A' + 26))}});
    }
    const json board = Client::parsed(client.asPlayer('A', "leaderboard", {{"id", "stars"}}));
    ASSERT_EQ(board.size(), 26);
    EXPECT_THAT((std::vector<int>{board[0]["rank"], board[1]["rank"], board[2]["rank"], board[25]["rank"]}),
                ElementsAre(1, 1, 3, 28));
    EXPECT_EQ(board[0]["own"], false);
    EXPECT_EQ(board[25]["own"], true);
}

TEST(ServerTickets, ATicketWorksOnceAndExpires) {
    server::Tickets tickets;
    const auto start = std::chrono::steady_clock::now();
    const auto end = start + server::Tickets::lifetime;
    const std::string early = tickets.issue("Ann", start);
    const std::string late = tickets.issue("Bob", start);

    EXPECT_EQ(tickets.redeem(early, end - std::chrono::seconds(1)), "Ann");
    EXPECT_EQ(tickets.redeem(early, start), std::nullopt);
    EXPECT_EQ(tickets.redeem(late, end), std::nullopt);
}

}  // namespace
}  // namespace vantor::test
