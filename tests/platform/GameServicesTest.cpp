/*
 * Runs the game services against a real server in the same process, with a few players that each
 * have an engine of their own. Requests are answered by callback, and room events reach the player
 * as a listener, which writes them down as short texts in order. Since an engine works only while
 * its frames are run, the helpers run them until the awaited answer or event is there. The tests
 * cover stored results, signing out, leaving a room and losing the server.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <thread>

#include "engine/Engine.h"
#include "platform/GameServices.h"
#include "platform/Hosts.h"
#include "server/Server.h"
#include "support/Paths.h"

namespace vantor::test {
namespace {

using namespace testing;
using Lines = std::vector<std::string>;

/// An engine with nothing but the game services, which notes what its room reports.
struct Player final : RoomListener {
    Player(const std::filesystem::path& folder, const std::string& url, const std::string& name) {
        const auto& settings = engine.provide(
            std::make_shared<Settings>(Settings{.folder = folder, .playerName = name, .server = url}));
        engine.provide(std::make_shared<Hosts>(settings, nullptr));
    }

    GameServices& services() { return engine.get<GameServices>(); }

    // Checks the condition before the first frame, so nothing runs if it already holds. The limit
    // of 30,000 frames, each with a sleep of 1 ms, turns a lost answer into a failure after half a
    // minute or more instead of a hang.
    void runUntil(const std::function<bool()>& isReached) {
        for (int frame = 0; !isReached(); ++frame) {
            if (frame == 30'000) throw std::runtime_error("waited in vain");
            engine.runFrame(1ms);
            std::this_thread::sleep_for(1ms);
        }
    }

    /// Calls `ask` with a callback and waits for what that is given.
    template <class Answer>
    Answer answerTo(const auto& ask) {
        std::optional<Answer> answer;
        ask([&](Answer given) { answer.emplace(std::move(given)); });
        // Callers rely on the answer coming in a later frame, so one given during the call itself
        // is an error.
        EXPECT_FALSE(answer.has_value()) << "answered inside the call";
        runUntil([&] { return answer.has_value(); });
        return *answer;
    }

    bool signIn() {
        return answerTo<bool>([&](auto done) { services().signIn(done); });
    }
    // An empty optional means that the request failed, which is different from a list without
    // entries.
    auto achievements() {
        return answerTo<std::optional<std::vector<Achievement>>>(
            [&](auto done) { services().loadAchievements(done); });
    }
    auto leaderboard(const char* id) {
        return answerTo<std::optional<std::vector<LeaderboardEntry>>>(
            [&](auto done) { services().loadLeaderboard(id, done); });
    }

    /// All that was heard since the last call, once it is at least that much.
    Lines hear(std::size_t count) {
        // Takes everything heard so far, even if it is more than was asked for. Comparing the
        // result with an exact list therefore also catches surplus events that have come by then.
        runUntil([&] { return heard.size() >= count; });
        return std::exchange(heard, {});
    }

    void send(std::uint8_t byte) { services().sendToAll(true, {&byte, 1}); }

    void OnRoomSetupProgress(float) override { heard.emplace_back("progress"); }
    void OnRoomConnected(bool success) override { heard.emplace_back(success ? "connected" : "failed"); }
    void OnRealTimeMessageReceived(bool, const std::string& sender,
                                   std::span<const std::uint8_t> data) override {
        heard.push_back(fmt::format("{} from {}", data[0], sender));
        // Leaves from inside the callback, while further messages may already be waiting.
        if (leavesOnMessage) services().leaveRoom();
    }
    void OnPeersDisconnected(const Lines& peers) override { heard.push_back("lost " + peers.at(0)); }
    void OnRoomLost() override { heard.emplace_back("cut off"); }
    void OnLeftRoom() override { heard.emplace_back("left"); }

    Engine engine;
    Lines heard;
    bool leavesOnMessage = false;
};

struct GameServicesTest : Test {
    // The same home gives the same player again, whatever the name, as the test with "cy" shows.
    Player player(const char* home, const char* name) const { return {folder.path() / home, url, name}; }

    // Ann must be waiting before Bob asks, which makes her participant 1 and him 2. The later
    // tests count on these numbers in "7 from 1" and "lost 1".
    void pair() {
        ASSERT_TRUE(ann.signIn() && bob.signIn());
        ann.services().createQuickGame(ann);
        ASSERT_EQ(ann.hear(1), Lines{"progress"});
        EXPECT_TRUE(ann.services().isWaitingForOpponent());
        bob.services().createQuickGame(bob);
        ASSERT_EQ(bob.hear(2), (Lines{"progress", "connected"}));
        ASSERT_EQ(ann.hear(1), Lines{"connected"});
    }

    TempFolder folder;
    // The order of these members matters: the server needs the folder, the address comes from the
    // running server, and the players need both. They are destroyed the other way round, players
    // first. The optional lets a test take the server down early, while the copied address stays
    // usable.
    std::optional<server::Server> server{server::ServerOptions{.dataFolder = folder.path()}};
    std::string url = server->url();
    Player ann = player("ann", "Ann");
    Player bob = player("bob", "Bob");
};

// Lower results that come later must not replace better ones: of 5, 9 and 7 the 9 stays, and
// progress of 10 after 100 changes nothing. The first player has no name and gets one made of
// letters and digits. Coming back as "Cy", it still owns both results.
TEST_F(GameServicesTest, APlayerKeepsTheBestResultsAcrossRestartsAndRenames) {
    {
        Player first = player("cy", "");
        ASSERT_TRUE(first.signIn());
        EXPECT_THAT(first.services().displayName(), MatchesRegex("[A-Za-z]+[0-9]+"));
        for (const int score : {5, 9, 7}) first.services().reportScore(score, "stars");
        for (const double progress : {100.0, 10.0}) first.services().reportProgress("stage_1", progress);
        EXPECT_THAT(first.leaderboard("stars").value(), ElementsAre(Field(&LeaderboardEntry::score, 9)));
    }
    ASSERT_TRUE(ann.signIn());
    ann.services().reportScore(12, "stars");
    EXPECT_THAT(ann.achievements().value(), AllOf(SizeIs(13), Each(Field(&Achievement::progress, 0))));

    Player again = player("cy", "Cy");
    ASSERT_TRUE(again.signIn());
    EXPECT_THAT(again.achievements().value().at(4), FieldsAre("stage_1", 100));
    EXPECT_THAT(again.leaderboard("stars").value(),
                ElementsAre(FieldsAre(1, "Ann", 12, false), FieldsAre(2, "Cy", 9, true)));
    // A board without scores is a successful answer with an empty list, not a failure.
    EXPECT_THAT(again.leaderboard("match_wins").value(), IsEmpty());
}

TEST_F(GameServicesTest, SignedOutNothingIsReportedAndEverythingFails) {
    // Signs out before the answer to the sign-in can arrive, so that answer must be false.
    EXPECT_FALSE(ann.answerTo<bool>([&](auto done) {
        ann.services().signIn(done);
        ann.services().signOut();
    }));
    ann.services().reportScore(3, "stars");
    EXPECT_FALSE(ann.achievements());
    ann.services().createQuickGame(ann);
    EXPECT_EQ(ann.hear(1), Lines{"failed"});

    ASSERT_TRUE(ann.signIn());
    // The score reported while signed out was neither stored nor kept back to be sent on signing
    // in.
    EXPECT_THAT(ann.leaderboard("stars").value(), IsEmpty());
}

TEST_F(GameServicesTest, TheLastMessageComesBeforeTheNewsThatItsSenderLeft) {
    pair();
    EXPECT_FALSE(ann.services().isWaitingForOpponent());
    EXPECT_THAT(bob.services().connectedParticipants(),
                ElementsAre(FieldsAre("2", "Bob"), FieldsAre("1", "Ann")));

    ann.send(7);
    ann.services().leaveRoom();
    // No frame has run since the call, so her own "left" must not have come yet.
    EXPECT_THAT(ann.heard, IsEmpty());
    EXPECT_EQ(bob.hear(2), (Lines{"7 from 1", "lost 1"}));
    EXPECT_THAT(bob.services().connectedParticipants(), SizeIs(1));
    EXPECT_EQ(ann.hear(1), Lines{"left"});
    EXPECT_FALSE(ann.engine.needsRealTime());
    EXPECT_TRUE(bob.engine.needsRealTime());

    // Both can be paired again, though Bob's old room was still open on his side.
    pair();
}

TEST_F(GameServicesTest, AfterLeavingOnlyTheAnswerToThatIsHeard) {
    pair();
    bob.leavesOnMessage = true;
    // All three messages are sent, but Bob leaves on the first, so 2 and 3 must not reach him.
    for (const int byte : {1, 2, 3}) ann.send(byte);
    EXPECT_EQ(bob.hear(2), (Lines{"1 from 1", "left"}));

    bob.services().createQuickGame(bob);
    bob.services().leaveRoom();
    // Waiting for this answer runs the frames in which the news of the abandoned game would have
    // come through.
    bob.achievements();  // Answered after the ticket.
    EXPECT_EQ(bob.heard, Lines{"left"});
}

TEST_F(GameServicesTest, AServerThatGoesAwayEndsEveryWait) {
    pair();
    Player waiting = player("cy", "Cy");
    ASSERT_TRUE(waiting.signIn());
    waiting.services().createQuickGame(waiting);
    ASSERT_EQ(waiting.hear(1), Lines{"progress"});

    // Ends the server with two players in a room and a third still waiting for an opponent. Those
    // in the room hear that they were cut off; the one waiting hears the same "failed" as for a
    // game that could not be started.
    server.reset();
    // Neither player left the other.
    EXPECT_EQ(ann.hear(1), Lines{"cut off"});
    EXPECT_EQ(bob.hear(1), Lines{"cut off"});
    EXPECT_FALSE(ann.services().isRoomOpen());
    EXPECT_EQ(waiting.hear(1), Lines{"failed"});
    EXPECT_FALSE(waiting.services().isRoomOpen());
    EXPECT_FALSE(waiting.leaderboard("stars"));
    EXPECT_FALSE(player("dee", "Dee").signIn());
}

}  // namespace
}  // namespace vantor::test
