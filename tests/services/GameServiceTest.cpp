/*
 * Tests achievements, leaderboards and two-player matches against a server. In the match tests one
 * game plays as usual while the second lends only its connection to a scripted peer, which sends
 * raw bytes and records what comes back. A test pairs the two, sends messages and then looks at
 * the game's state, its record or the bytes heard. Helpers that wait for the network run frames
 * with hardly any game time, and those that test time limits skip ahead without waiting.
 */
#include <thread>

#include "gameplay/MgrGamePlay.h"
#include "platform/GameServices.h"
#include "server/Server.h"
#include "services/MgrGPG.h"
#include "services/Milestones.h"
#include "shell/RootBase.h"
#include "shell/StageTableData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

using namespace testing;
using namespace std::string_literals;

// Asks findNode first, because rows and screens come into being only when the server has answered.
// A failed ASSERT leaves this helper alone, and the calling test goes on.
void waitFor(Game& game, std::string_view node) {
    ASSERT_TRUE(game.runUntil([&] { return game.findNode(node) && game.node(node).active; }, 30s)) << node;
}

/// The ids of the achievements that the screen shows as done.
std::vector<std::string> unlocked(Game& game) {
    game.lobby();
    game.click("button_archievement");
    // The list is filled from the server, so the marks can be read only after a row has appeared.
    waitFor(game, "rows/maps_50");
    std::vector<std::string> ids;
    // The result follows the order of the ids in the settings, and ElementsAre in the tests relies
    // on it.
    for (const std::string& id : game.settings().achievementIds) {
        if (game.node(id + "/done").active) ids.push_back(id);
    }
    game.press(Key::Escape);
    return ids;
}

TEST(Achievements, AClearPostsItsStageAndOnlyTheHighestOfEachTally) {
    Game game({.playerName = "Ann"});
    game.lobby();
    UserData& user = game.get<UserData>();
    // 150 stages at 3 stars make 450, which is the score expected on the board, while the highest
    // star milestone within it is 300. Lower ones such as stars that were passed long ago are not
    // posted with it.
    for (int stage = 0; stage < 150; ++stage) user.setStageState(stage, 3);
    user.playData.lose = 50;
    game.playRows({"....", ".SE.", "####"});
    // Index 99 is stage 100, so this one clear earns stage_100.
    user.setCurrentStageIndex(99);
    game.keyDown(Key::Right);
    waitFor(game, "FrameModalGameClear");

    EXPECT_THAT(unlocked(game), ElementsAre("stars_300", "stage_100", "matches_50"));
    EXPECT_THAT(game.state().dialogs, IsEmpty()) << "the back key closes the screen, and does no more";
    game.click("button_ranking");
    waitFor(game, "label_score");
    EXPECT_EQ(game.node("label_score").text, "450");
    // The open leaderboard covers the lobby, so the driver refuses a click on a button below it.
    EXPECT_THROW(game.click("button_shop"), DriveError);

    game.click("tab_1");
    waitFor(game, "list/label_empty");
    EXPECT_EQ(game.findNode("label_score"), nullptr);
}

TEST(Achievements, WhatIsPostedWhileSignedOutIsLostAndAScreenSignsInFirst) {
    Game game;
    game.lobby();
    // The sign-in from the start has to be through first, or it could undo the signOut below.
    game.settle();
    BaseGameService& service = gameService(game.engine());
    service.signOut();
    service.PostToAchievement(0, 100);
    EXPECT_THAT(unlocked(game), IsEmpty());
    EXPECT_TRUE(service.Authenticated());

    // One short of 50, so the highest milestone reached is the one for a single map.
    game.get<UserData>().playData.make = 49;
    postHighestMilestone(game.engine(), Tally::Maps);
    EXPECT_THAT(unlocked(game), ElementsAre("maps_1"));
    // Indices outside the lists give an empty id. The two are joined, so both have to be empty.
    EXPECT_EQ(service.getAchievementID(13) + service.getLeaderboardID(-1), "");
}

TEST(GameService, APhoneSignsOutAndInFromItsPanel) {
    Game game({.device = DeviceKind::Phone});
    game.lobby();
    game.settle();
    game.run("click button_gameCenter\nwait 0.5\nclick button_signout");
    EXPECT_FALSE(gameService(game.engine()).Authenticated());
    game.click("button_signin");
    waitFor(game, "button_signout");
    game.click("button_leaderboards");
    EXPECT_THAT(game.state().dialogs, ElementsAre("ModalLeaderboards"));
}

TEST(GameService, WithoutAServerEachButtonEndsInAnAlert) {
    // Nothing is expected to listen on this port, so each request fails.
    Game game({.server = "http://127.0.0.1:1"});
    game.lobby();
    game.settle();
    for (const char* button : {"button_archievement", "button_ranking", "panel_menu_0/button_multiplay"}) {
        game.click(button);
        game.settle();
        EXPECT_THAT(game.state().dialogs, ElementsAre("ModalAlert")) << button;
        game.click("button_ok");
    }
}

/// An opponent that sends and records raw bytes.
struct ScriptedPeer final : RoomListener {
    void OnRoomSetupProgress(float) override {}
    void OnRoomConnected(bool) override {}
    void OnRealTimeMessageReceived(bool, const std::string&, std::span<const std::uint8_t> data) override {
        // Positions come in a steady stream and would upset tests that wait for an exact number of
        // messages, so they are left out.
        if (data[0] != 'p') heard.emplace_back(data.begin(), data.end());
    }
    void OnPeersDisconnected(const std::vector<std::string>&) override { isAlone = true; }
    void OnLeftRoom() override {}

    // Once set it stays set; pair() makes a new peer for each match, which also empties the list.
    bool isAlone = false;
    std::vector<std::string> heard;
};

// Packs the tag and the raw bytes of the fields without padding, so the argument types fix the
// length: an int or a float takes 4 bytes, and message('s', 1.f, 0) is 9 bytes long. A double
// would make it a different message.
std::string message(char tag, auto... fields) {
    std::string bytes(1, tag);
    (bytes.append(reinterpret_cast<const char*>(&fields), sizeof fields), ...);
    return bytes;
}

class Match : public Test {
protected:
    // Both players are signed in before a test begins, so pairing does not have to wait for that.
    Match() {
        for (Game* player : {&game, &other}) {
            player->lobby();
            player->settle();
        }
    }

    /// Slows both clocks, so that no limit of the game runs out on a busy machine.
    void runUntil(const std::function<bool()>& isReached) {
        // 30,000 frames of 0.1 ms are only 3 seconds for the game, but at least 30 real seconds
        // for the server to answer.
        for (int frame = 0; !isReached(); ++frame) {
            if (frame == 30'000) throw std::runtime_error("waited in vain");
            for (Game* player : {&game, &other}) player->engine().runFrame(0.1ms);
            std::this_thread::sleep_for(1ms);
        }
    }
    /// Does not keep to real time.
    void skip(Seconds time) {
        // Runs only the game under test, in steps of 0.1 s, so 15.5 seconds take about 155 frames.
        // The other player's clock stands still.
        for (; time > 0s; time -= 0.1s) game.engine().runFrame(0.1s);
    }

    /// The game comes first, so it has the first seat.
    void pair() {
        service().QuickGame();
        runUntil([&] { return service().State() == RoomState::Watting; });
        other.get<GameServices>().createQuickGame(peer.emplace());
        // The game opens with three messages: its country, its wins and losses, and its request
        // time.
        runUntil([&] { return peer->heard.size() == 3; });
    }
    /// Returns once the game has read them all.
    void send(std::vector<std::string> messages) {
        // The last message reports a made-up number of wins, new for each call. Messages arrive in
        // order, so once the game holds that number it has read all before it. A message can also
        // make the game leave, in which case the peer being alone ends the wait.
        messages.push_back(message('w', ++marker_, 0));
        for (const std::string& bytes : messages) {
            other.get<GameServices>().sendToAll(
                true, {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        }
        runUntil([&] { return manager().otherPlayerWin == marker_ || peer->isAlone; });
        // One more frame without time lets the game act on what it has read.
        game.engine().runFrame(0s);
    }
    void startCountdown() {
        pair();
        // Names stage 0 as the peer's pick and reports the peer as loaded, which is all the game
        // needs to begin the countdown.
        send({message('m', 0.f, 0), "l"});
        runUntil([&] { return game.state().playState == "READY"; });
    }

    void expectFailedSetup() {
        runUntil([&] { return peer->isAlone || !other.get<GameServices>().isRoomOpen(); });
        const GameState state = game.state();
        EXPECT_EQ(state.screen, "MainLobby");
        EXPECT_FALSE(state.loading);
        EXPECT_EQ(game.node("label_message").text,
                  StringTable::instance(game.engine()).UNABLE_CONNECT_OTHER_PLAYER_MESSAGE);
        EXPECT_EQ(user().getMultiPlayCount(), 0);
        // Closes the alert, so that a test can pair again from the lobby.
        game.click("button_ok");
    }

    BaseGameService& service() { return gameService(game.engine()); }
    MgrGamePlay& manager() { return game.get<MgrGamePlay>(); }
    UserData& user() { return game.get<UserData>(); }
    // Narrowed to float as on the wire, so a peer that sends it back makes an exact tie.
    float requestTime() { return static_cast<float>(manager().sendTime.count()); }

    TempFolder folder;
    // Comes before the games, which take its address when they are built, and is destroyed after
    // them.
    server::Server server{{.dataFolder = folder.path()}};
    Game game{{.country = "k", .playerName = "Ann", .server = server.url()}};
    Game other{{.playerName = "Ann", .server = server.url()}};
    std::optional<ScriptedPeer> peer;

private:
    int marker_ = 1000;
};

// The player who asked later picks the stage. A peer time one higher therefore leaves the game
// waiting in the lobby, and an equal time makes the game pick, as it has the first seat.
TEST_F(Match, SpeaksTheWireFormatAndTheFirstSeatPicksOnATie) {
    user().playData.win = 258;
    // The only stage has uid 7 in row 0, so the 7 in the reply shows that the uid is sent and not
    // the row.
    user().playData.lose = 3;
    game.get<rundelLib::MgrTable>().SetTableList<MultiStageTableData>(
        {{7, game.get<rundelLib::MgrTable>().GetList<MultiStageTableData>()[0].fileName}});
    pair();
    EXPECT_EQ(manager().otherPlayerName, "Ann");
    send({message('s', requestTime() + 1, 0)});
    EXPECT_EQ(game.state().screen, "MainLobby");

    send({message('s', requestTime(), 0), "l"});
    runUntil([&] { return peer->heard.size() == 6; });
    const Vec2 start = Vec2{game.ball().x, game.ball().y} / unitsPerWorldUnit;
    // The country "k" is filled up to two characters. 258 wins are the bytes 2, 1, 0, 0, lowest
    // first, and the s suffix keeps the zeros in the string. The -1 is the highest cleared stage
    // of a new player.
    EXPECT_THAT(peer->heard,
                ElementsAre("ck?", "w\2\1\0\0\3\0\0\0"s, message('s', requestTime(), -1),
                            message('m', requestTime(), 7), "l", StartsWith(message('f', start.x))));
}

TEST_F(Match, ShiftsTheOpponentByTheStartsAndIgnoresBadMessages) {
    pair();
    // A finish and a position that come before the stage is named must not disturb the set-up, and
    // an unknown country gets flag_none.
    send({message('e', 1.f), message('p', 1.f, 1.f), "c??", message('m', 0.f, 0), "l"});
    runUntil([&] { return game.state().playState == "READY"; });
    EXPECT_EQ(game.node("panel_other_info/sprite_flag").sprite, "flag_none");

    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The peer starts 0.5 to the left, so its x of 0.25 is shown at 0.75, which is 270 at 360
    // units to one. Only x is shifted: the 9 changes nothing, and 0.5 gives 180. The rest are
    // empty, unknown, too short, not a number or too late, and must leave stage, state and ball as
    // they were.
    send({message('f', service().firstXMy - 0.5f, 9.f), message('p', 0.25f, 0.5f), "", "z", "e\1\1",
          "p1234567", message('e', nan), message('p', nan, 0.f), message('m', 0.f, 1),
          message('s', -1.f, 0)});
    EXPECT_EQ(game.state().playState, "READY");
    EXPECT_EQ(manager().sendRandomStage, 0);
    EXPECT_NEAR(game.findNode("multiball")->position().x, 270, 0.01);
    EXPECT_NEAR(game.findNode("multiball")->position().y, 180, 0.01);

    // A valid finish counts even in the countdown, and the 4 seconds after it give the countdown
    // time to run out.
    send({message('e', 1.f)});
    skip(4s);
    EXPECT_EQ(game.state().playState, "MULTI_LOSE") << "the countdown must not reopen the match";
    EXPECT_EQ(user().getMultiPlayCount(), 1);
}

// In turn the peer sends no request, claims the later request but names no stage, names one but
// does not report it loaded, and names one that does not exist.
TEST_F(Match, ASetUpThatStallsOrNamesNoStageEndsInTheLobby) {
    const std::vector<std::string> scripts[] = {
        {}, {message('s', 1e9f, 0)}, {message('m', 0.f, 0)}, {message('m', 0.f, -5)}};
    for (const auto& script : scripts) {
        pair();
        send(script);
        skip(15.5s);
        expectFailedSetup();
    }
}

TEST_F(Match, TheWaitingRoomLastsUntilItIsCancelled) {
    for (const char* cancel : {"click button_cancel", "key press escape"}) {
        game.click("panel_menu_0/button_multiplay");
        runUntil([&] { return service().State() == RoomState::Watting; });
        // Longer than the 15.5 seconds in which a stalled set-up has to fail, so that limit must
        // not apply to waiting for an opponent.
        skip(20s);
        EXPECT_THAT(game.state().dialogs, ElementsAre("ModalWaitingRoom"));
        game.run(cancel);
        game.settle();
        EXPECT_THAT(game.state().dialogs, IsEmpty());
        EXPECT_FALSE(game.state().loading);
        // The next request has to sign in first.
        service().signOut();
    }
}

TEST_F(Match, OnlyTwoVeteransGetTheLaterStages) {
    auto& tables = game.get<rundelLib::MgrTable>();
    const std::string file = tables.GetList<MultiStageTableData>()[0].fileName;
    std::vector<MultiStageTableData> rows;
    // So many that a pick among all of them is a late one.
    for (int uid = 0; uid < 30'000; ++uid) rows.push_back({uid, file});
    tables.SetTableList(rows);

    // Both need at least 100, and 99 on either side keeps the pick among the first 30. Only the
    // last pair is equal, so own == others stands for two veterans here.
    for (const auto& [own, others] : {std::pair{150, 99}, {99, 150}, {100, 100}}) {
        user().playData.lastClearStageIndex = own;
        pair();
        // Time 0 is earlier than the game's own request, so the game does the picking.
        send({message('s', 0.f, others)});
        EXPECT_EQ(game.state().playState, "MULTI_LOADING_WAIT");
        EXPECT_EQ(manager().sendRandomStage >= 30, own == others) << own << " against " << others;
        game.lobby();
    }
}

TEST_F(Match, AnOpponentWhoLeavesInTheCountdownEndsTheSetUpAndNothingIsCounted) {
    startCountdown();
    other.get<GameServices>().leaveRoom();
    runUntil([&] { return service().State() != RoomState::Playing; });
    expectFailedSetup();
    // Longer than the 60 seconds of a race, so a match that was still running unseen would have
    // ended and been counted by now.
    skip(65s);
    EXPECT_EQ(game.state().screen, "MainLobby");
    EXPECT_EQ(user().getMultiPlayCount(), 0);
}

TEST_F(Match, LosingTheFocusCountsOneLossEvenWhileLoading) {
    pair();
    send({message('m', 0.f, 0)});
    // The focus goes twice, and still only one loss may be counted.
    game.run("focus off\nframes 1\nfocus on\nframes 1\nfocus off\nwait 1\nclick button_ok");
    EXPECT_EQ(game.state().screen, "MainLobby");
    EXPECT_EQ(user().getLoseCount(), 1);
    runUntil([&] { return peer->isAlone; });
}

TEST_F(Match, LeavingCountsNothingAndLeavesNoHandlerBehind) {
    startCountdown();
    skip(3.5s);
    game.run("key press escape\nclick button_o");
    runUntil([&] { return peer->isAlone; });
    EXPECT_EQ(game.state().screen, "MainLobby");
    EXPECT_EQ(user().getMultiPlayCount(), 0);
    // A handler left in these lists would be called for a later match, after its own has ended.
    EXPECT_THAT(service().CallBackDisconnectedPeer, IsEmpty());
    EXPECT_THAT(service().CallBackLostConnection, IsEmpty());
}

}  // namespace
}  // namespace vantor::test
