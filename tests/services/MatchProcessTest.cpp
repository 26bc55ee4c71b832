#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "engine/Engine.h"
#include "platform/GameServices.h"
#include "platform/Hosts.h"
#include "support/Game.h"
#include "support/PoorLink.h"
#include "support/Process.h"

// Matches between two game processes on a server process. A room keeps the games to real time.

namespace vantor::test {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Holding right wins in a second, and a ball that is left alone bounces for ever.
const std::string raceTrack = stageText({".........", ".....E...", ".#.S.E#..", ".######.."});

/// One game. It runs only while it carries out a command, so a test can hold it in any phase.
class Racer {
public:
    Racer(fs::path program, std::vector<std::string> options)
        : program_(std::move(program)), options_(std::move(options)) {
        launch();
    }

    void launch() {
        process_.emplace(program_.string(), options_);
        send("lobby");
    }
    void signal(int number) { process_->signal(number); }

    void send(std::string_view commands) { process_->writeLine(commands); }
    json answer() { return json::parse(process_->readLine()); }
    json ask(std::string_view query) {
        send(query);
        return answer();
    }
    std::string text(std::string_view node) { return ask(fmt::format("node {}", node))["text"]; }
    std::string sprite(std::string_view node) { return ask(fmt::format("node {}", node))["sprite"]; }

private:
    fs::path program_;
    std::vector<std::string> options_;
    std::optional<Process> process_;
};

using Condition = std::function<bool(const json& state)>;

Condition isIn(std::string playState) {
    return [playState](const json& state) { return state["playState"] == playState; };
}

Condition shows(std::vector<std::string> dialogs) {
    return [dialogs](const json& state) { return state["dialogs"] == json(dialogs); };
}

bool hasDialog(const json& state) {
    return !state["dialogs"].empty();
}

/// Wins and losses.
using Tally = std::pair<int, int>;

/// Runs the games side by side, frame by frame, until the condition holds for all.
void runUntil(std::initializer_list<Racer*> racers, const Condition& isReached,
              int patienceInFrames = 40 * 60) {
    json states;
    for (int frame = 0; frame < patienceInFrames; ++frame) {
        for (Racer* racer : racers) racer->send("frames 1\nstate");
        states = json::array();
        for (Racer* racer : racers) states.push_back(racer->answer());
        if (std::all_of(states.begin(), states.end(), isReached)) return;
    }
    throw std::runtime_error("waited in vain: " + states.dump());
}

class MatchProcesses : public testing::Test {
protected:
    MatchProcesses() {
        // The game finds its resources from where it lies, so this copy has a match table of its own.
        const fs::path resources = folder.path() / "share/vantor";
        fs::create_directories(resources);
        for (const auto& entry : fs::directory_iterator(sourceFolder() / "resources")) {
            const bool isTables = entry.path().filename() == "Tables";
            isTables ? fs::copy(entry, resources / "Tables", fs::copy_options::recursive)
                     : fs::create_symlink(entry, resources / entry.path().filename());
        }
        folder.write("share/vantor/Tables/MultiStageTabledata.txt", "uid\tfileName\n0\ttrack\n");
        folder.write("share/vantor/Tables/stage/track.csv", raceTrack);

        fs::create_directories(program.parent_path());
        std::error_code cannotLink;
        fs::create_hard_link(programPath("vantor-drive"), program, cannotLink);
        if (cannotLink) fs::copy(programPath("vantor-drive"), program);
    }

    /// With `isBobsLinkPoor`, Bob reaches the server through `bobsLink`.
    void launch(std::string_view config = {}, bool isBobsLinkPoor = false) {
        const std::string ready = server.readLine();
        const std::string& url = serverUrl = ready.substr(ready.find("http"));
        if (isBobsLinkPoor)
            bobsLink.emplace("127.0.0.2", "127.0.0.1", std::stoi(url.substr(url.rfind(':') + 1)));
        const auto options = [&](const std::string& name, std::string country, std::string size) {
            folder.write(name + "/stageData/config.txt", config);
            const bool isPoor = name == "Bob" && bobsLink;
            return std::vector<std::string>{"--server",  isPoor ? bobsLink->url() : url,
                                            "--data",    folder.path() / name,
                                            "--name",    name,
                                            "--locale",  "en_US",
                                            "--country", country,
                                            "--size",    size};
        };
        ann.emplace(program, options("Ann", "jp", "1280x720"));
        bob.emplace(program, options("Bob", "br", "960x720"));
    }

    static void askForMatch(Racer& racer) {
        // The button does nothing until the sign-in is through.
        while (racer.ask("click panel_menu_0/button_multiplay\nstate")["loading"] == false) {
        }
    }

    void seatBob() {
        askForMatch(*bob);
        runUntil({&*bob}, shows({"ModalWaitingRoom"}));
    }

    void runBothUntil(const Condition& isReached) { runUntil({&*ann, &*bob}, isReached); }

    /// Both at once, on the clock that a room keeps real.
    void waitBoth(double seconds) {
        for (Racer* racer : {&*ann, &*bob}) racer->send(fmt::format("wait {}\nstate", seconds));
        for (Racer* racer : {&*ann, &*bob}) racer->answer();
    }

    /// Nobody steers, so both balls bounce on in the race for this long, on the clock that a room keeps real.
    void raceOn(std::chrono::milliseconds length) {
        const auto end = Clock::now() + length;
        runUntil(
            {&*ann, &*bob},
            [&](const json& state) {
                if (state["playState"] != "PLAY")
                    throw std::runtime_error("the race has ended: " + state.dump());
                return Clock::now() >= end;
            },
            std::numeric_limits<int>::max());
    }

    void meet() {
        askForMatch(*ann);
        askForMatch(*bob);
        runBothUntil(isIn("READY"));
    }

    static std::string resultOf(Racer& racer) {
        runUntil({&racer}, shows({"ModalGameMultiResult"}));
        return racer.sprite("sprite_word");
    }

    void expectWorkingLobby(Racer& racer) {
        const json state = racer.ask("key up right\nframes 2\nstate");
        EXPECT_EQ(state["screen"], "MainLobby");
        EXPECT_EQ(state["dialogs"], json::array());
        EXPECT_EQ(state["loading"], false);

        racer.send("wait 1\nclick stage_1");
        runUntil({&racer}, isIn("PLAY"));
        racer.send(fmt::format("stage {}\nkey down right", (folder.path() / trackFile).string()));
        runUntil({&racer}, shows({"ModalGameClear"}));
        EXPECT_EQ(racer.ask("node multiball")["active"], false);
    }

    /// As the player's record keeps it.
    Tally tallyOf(std::string_view name) const {
        const json preferences = json::parse(folder.read(fmt::format("{}/data/preferences.json", name)));
        const json record = json::parse(preferences["user_play_data"].get<std::string>());
        return {std::stoi(record["win"].get<std::string>()), std::stoi(record["lose"].get<std::string>())};
    }

    /// A win waits for the opponent's word before it goes into the record, so the games run on meanwhile.
    void expectCounted(const Tally& forAnn, const Tally& forBob) {
        try {
            runBothUntil([&](const json&) { return tallyOf("Ann") == forAnn && tallyOf("Bob") == forBob; });
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(tallyOf("Ann"), forAnn);
        EXPECT_EQ(tallyOf("Bob"), forBob);
    }

    /// The match wins that the server's leaderboard holds, by player, as a third player sees them.
    std::map<std::string, std::int64_t> matchWinsBoard() const {
        Engine engine;
        const auto& settings = engine.provide(std::make_shared<Settings>(
            Settings{.folder = folder.path() / "Eve", .playerName = "Eve", .server = serverUrl}));
        engine.provide(std::make_shared<Hosts>(settings, nullptr));
        auto& services = engine.get<GameServices>();
        const auto runUntilTrue = [&engine](const bool& flag) {
            for (int frame = 0; !flag; ++frame) {
                if (frame == 10'000) throw std::runtime_error("the server does not answer");
                engine.runFrame(1ms);
                std::this_thread::sleep_for(1ms);
            }
        };
        bool isSignedIn = false;
        services.signIn([&](bool success) { isSignedIn = success; });
        runUntilTrue(isSignedIn);
        std::optional<std::vector<LeaderboardEntry>> board;
        bool isAnswered = false;
        services.loadLeaderboard("match_wins", [&](auto entries) {
            board = std::move(entries);
            isAnswered = true;
        });
        runUntilTrue(isAnswered);
        std::map<std::string, std::int64_t> wins;
        for (const LeaderboardEntry& entry : board.value_or(std::vector<LeaderboardEntry>{})) {
            if (!entry.isOwn) wins[entry.name] = entry.score;
        }
        return wins;
    }

    /// The race has ended without a result, and the alert, which begins with that message, leads back to the
    /// lobby.
    static void expectAlertToLobby(Racer& racer, const std::string& message) {
        runUntil({&racer}, hasDialog);
        EXPECT_EQ(racer.ask("state")["dialogs"], json{"ModalAlert"});
        EXPECT_THAT(racer.text("label_message"), testing::StartsWith(message));
        const json state = racer.ask("click button_ok\nframes 2\nstate");
        EXPECT_EQ(state["screen"], "MainLobby");
        EXPECT_EQ(state["dialogs"], json::array());
        EXPECT_EQ(state["loading"], false);
    }

    void expectBothRecover() {
        expectWorkingLobby(*ann);
        bob->launch();
        expectWorkingLobby(*bob);
    }

    static inline const std::string unreachable = "Can't reach your opponent.";
    static inline const std::string unstable = "The connection is unstable,";
    static constexpr std::string_view trackFile = "share/vantor/Tables/stage/track.csv";
    TempFolder folder;
    const fs::path program = folder.path() / "bin/vantor-drive";
    Process server{"vantor-server", {"--data", folder.path() / "server", "--port", "0"}};
    std::string serverUrl;
    std::optional<PoorLink> bobsLink;
    std::optional<Racer> ann;
    std::optional<Racer> bob;
};

TEST_F(MatchProcesses, EachWinsOnceOnScreensOfDifferentWidths) {
    launch();
    meet();
    EXPECT_EQ(ann->text("panel_other_info/label_name"), "Bob");
    EXPECT_EQ(ann->sprite("panel_other_info/sprite_flag"), "flag_br");
    EXPECT_EQ(bob->sprite("multiball/flag/sprite_flag"), "flag_jp");
    bob->send("frames 1");
    EXPECT_EQ(bob->text("label_multi_time"), "60");

    ann->send("key down right");
    runBothUntil(shows({"ModalGameMultiResult"}));
    EXPECT_EQ(resultOf(*ann), "multi_txt_win");
    EXPECT_EQ(resultOf(*bob), "multi_txt_lose");

    ann->send("key up right\nclick button_retry");
    bob->send("focus off\nframes 1\nfocus on\nclick button_retry");
    runBothUntil(isIn("READY"));
    EXPECT_EQ(bob->text("panel_other_info/label_win"), "W : 1");
    EXPECT_EQ(ann->text("panel_other_info/label_lose"), "L : 1");

    bob->send("key down right");
    runBothUntil(shows({"ModalGameMultiResult"}));
    EXPECT_EQ(resultOf(*ann), "multi_txt_lose");
    EXPECT_EQ(resultOf(*bob), "multi_txt_win");

    ann->send("click button_menu");
    bob->send("key press escape");
    expectWorkingLobby(*ann);
    expectWorkingLobby(*bob);
}

TEST_F(MatchProcesses, ASaveThatFailsInARaceIsToldOnlyInTheLobby) {
    launch();
    meet();
    // A folder where the draft of a save belongs stops every save, even root's.
    fs::create_directories(folder.path() / "Ann/data/preferences.json.new");
    ann->send("key down right");
    runBothUntil(shows({"ModalGameMultiResult"}));
    EXPECT_EQ(resultOf(*ann), "multi_txt_win");

    ann->send("key up right\nclick button_menu");
    runUntil({&*ann}, shows({"ModalAlert"}));
    EXPECT_EQ(ann->ask("state")["screen"], "MainLobby");
    EXPECT_THAT(ann->text("label_message"), testing::StartsWith("Your progress could not be saved."));
    ann->send("click button_ok");
    fs::remove(folder.path() / "Ann/data/preferences.json.new");
    expectWorkingLobby(*ann);
    EXPECT_EQ(tallyOf("Ann"), Tally(1, 0));
}

TEST_F(MatchProcesses, BothLoseWhenTimeRunsOut) {
    launch("multiLimitTime=0.9");
    meet();
    runBothUntil(shows({"ModalGameMultiResult"}));
    for (Racer* racer : {&*ann, &*bob}) {
        EXPECT_EQ(resultOf(*racer), "multi_txt_lose");
        racer->send("click button_menu");
        expectWorkingLobby(*racer);
    }
}

TEST_F(MatchProcesses, PeerKilledInTheWaitingRoom) {
    launch();
    seatBob();
    bob->signal(SIGKILL);
    askForMatch(*ann);
    // Unless the server has missed Bob by now, she is paired with him and loses him. Otherwise she waits on.
    int framesWaited = 0;
    runUntil({&*ann}, [&](const json& state) {
        return shows({"ModalAlert"})(state) || (shows({"ModalWaitingRoom"})(state) && ++framesWaited > 120);
    });
    ann->send("key press escape");
    expectBothRecover();
}

TEST_F(MatchProcesses, PeerKilledWhileLoading) {
    launch();
    seatBob();
    // She asks later, so she picks. He is held once he has sent his request time.
    ann->send("wait 100");
    askForMatch(*ann);
    while (shows({"ModalWaitingRoom"})(bob->ask("frames 1\nstate"))) ann->ask("frames 1\nstate");
    runUntil({&*ann}, isIn("MULTI_LOADING_WAIT"));
    bob->signal(SIGKILL);
    runUntil({&*ann}, shows({"ModalAlert"}));
    EXPECT_EQ(ann->text("label_message"), unreachable);
    ann->send("click button_ok");
    expectBothRecover();
}

TEST_F(MatchProcesses, PeerKilledLateInTheCountdownIsMissedInPlayAndCountsNothing) {
    launch();
    meet();
    ann->send("wait 2.5");
    bob->ask("wait 2.5\nstate");
    bob->signal(SIGKILL);
    runUntil({&*ann}, isIn("PLAY"));
    expectAlertToLobby(*ann, unreachable);
    EXPECT_EQ(tallyOf("Ann"), (Tally{0, 0}));
    expectBothRecover();
}

TEST_F(MatchProcesses, PeerKilledInPlay) {
    launch();
    meet();
    runBothUntil(isIn("PLAY"));
    bob->signal(SIGKILL);
    // The result takes the place of the question whether to leave.
    ann->send("key press escape");
    EXPECT_EQ(resultOf(*ann), "multi_txt_win");
    ann->send("click button_menu");
    expectBothRecover();
}

TEST_F(MatchProcesses, AServerKilledInPlayEndsTheRaceForBothWithALoss) {
    launch();
    meet();
    runBothUntil(isIn("PLAY"));
    server.signal(SIGKILL);
    runBothUntil(hasDialog);
    for (const auto& [racer, name] : {std::pair{&*ann, "Ann"}, {&*bob, "Bob"}}) {
        expectAlertToLobby(*racer, unstable);
        EXPECT_EQ(tallyOf(name), (Tally{0, 1})) << name;
    }
}

TEST_F(MatchProcesses, APlayerWhoseLinkIsCutLosesAndTheOpponentWins) {
    launch();
    meet();
    runBothUntil(isIn("PLAY"));
    // His link falls silent, as if its cable were pulled, until the server has given him up.
    bob->signal(SIGSTOP);
    EXPECT_EQ(resultOf(*ann), "multi_txt_win");
    bob->signal(SIGCONT);
    expectAlertToLobby(*bob, unstable);
    EXPECT_EQ(tallyOf("Ann"), (Tally{1, 0}));
    EXPECT_EQ(tallyOf("Bob"), (Tally{0, 1}));
}

struct PoorLinkCase {
    std::string_view name;
    PoorLink::Harm harm;
    /// From the start of the race.
    std::chrono::milliseconds outage{};
    std::chrono::milliseconds raceLength{};

    friend void PrintTo(const PoorLinkCase& link, std::ostream* out) { *out << link.name; }
};

class PoorLinkRaces : public MatchProcesses, public testing::WithParamInterface<PoorLinkCase> {};

/// Bob reaches the server through a poor link, from before the match is asked for to the end, and makes for
/// the flag only when the race has gone on for a while: the lossy link lasts nearly the whole of it. A race
/// that the network ended would show one of them an alert in place of the result.
TEST_P(PoorLinkRaces, TheRaceIsDecidedByPlay) {
    const auto& [name, harm, outage, raceLength] = GetParam();
    launch({}, true);
    bobsLink->harm(harm);
    meet();
    runBothUntil(isIn("PLAY"));
    if (outage > 0ms) bobsLink->blackOut(outage);
    raceOn(raceLength);

    bob->send("key down right");
    EXPECT_EQ(resultOf(*bob), "multi_txt_win");
    EXPECT_EQ(resultOf(*ann), "multi_txt_lose");
    expectCounted({0, 1}, {1, 0});
    EXPECT_GT(bobsLink->dropped(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    MatchProcesses, PoorLinkRaces,
    testing::Values(PoorLinkCase{"AnOutageOfSixSeconds", {}, 6s, 8s},
                    PoorLinkCase{"AFifthLostWithJitter", {.loss = 0.2, .jitter = 100ms}, {}, 55s}),
    [](const auto& info) { return std::string(info.param.name); });

/// Each reaches the flag while the other's time is on its way, and takes the win at first. The one who took
/// longer then turns to a loss, and that is what goes into each record, once.
TEST_F(MatchProcesses, TwoWhoFinishWithinOneNetworkDelayCountOneWinAndOneLoss) {
    launch({}, true);
    bobsLink->harm({.delay = 300ms});
    meet();
    runBothUntil(isIn("PLAY"));
    ann->send("key down right");
    bob->send("key down right");
    runBothUntil(shows({"ModalGameMultiResult"}));
    // A time takes 0.3 s to arrive; the result is left that long and more to change.
    waitBoth(2);

    const std::string annSees = ann->sprite("sprite_word");
    const std::string bobSees = bob->sprite("sprite_word");
    EXPECT_EQ(std::set({annSees, bobSees}), std::set<std::string>({"multi_txt_win", "multi_txt_lose"}));
    const auto tallyFor = [](const std::string& sprite) {
        return sprite == "multi_txt_win" ? Tally{1, 0} : Tally{0, 1};
    };
    EXPECT_EQ(tallyOf("Ann"), tallyFor(annSees));
    EXPECT_EQ(tallyOf("Bob"), tallyFor(bobSees));

    // What each tells the opponent in the next match, and the leaderboard, agree.
    ann->send("key up right\nclick button_retry");
    bob->send("key up right\nclick button_retry");
    runBothUntil(isIn("READY"));
    const auto winsLine = [](const Tally& tally) { return fmt::format("W : {}", tally.first); };
    EXPECT_EQ(bob->text("panel_other_info/label_win"), winsLine(tallyFor(annSees)));
    EXPECT_EQ(ann->text("panel_other_info/label_win"), winsLine(tallyFor(bobSees)));
    const std::string winner = annSees == "multi_txt_win" ? "Ann" : "Bob";
    EXPECT_EQ(matchWinsBoard(), (std::map<std::string, std::int64_t>{{winner, 1}}));
}

/// However long a silent link is given, one who leaves says so.
TEST_F(MatchProcesses, ALeaveOverASlowLinkEndsTheRaceAtOnce) {
    launch({}, true);
    bobsLink->harm({.delay = 50ms, .jitter = 100ms});
    meet();
    runBothUntil(isIn("PLAY"));
    bob->send("key press escape");
    runUntil({&*bob}, shows({"ModalAlert"}));
    bob->ask("click button_o\nstate");
    const auto left = Clock::now();
    EXPECT_EQ(resultOf(*ann), "multi_txt_win");
    EXPECT_LT(Clock::now() - left, 3s);
    EXPECT_EQ(tallyOf("Ann"), (Tally{1, 0}));
    EXPECT_EQ(tallyOf("Bob"), (Tally{0, 0}));
}

/// A link that goes dark for good is given up at both ends: he loses, and she wins.
TEST_F(MatchProcesses, ALinkThatNeverComesBackEndsTheRaceWithinFifteenSeconds) {
    launch({}, true);
    meet();
    runBothUntil(isIn("PLAY"));
    const auto cut = Clock::now();
    bobsLink->blackOutForGood();
    runBothUntil(hasDialog);
    EXPECT_LT(Clock::now() - cut, 15s);
    EXPECT_EQ(resultOf(*ann), "multi_txt_win");
    expectAlertToLobby(*bob, unstable);
    EXPECT_EQ(tallyOf("Ann"), (Tally{1, 0}));
    EXPECT_EQ(tallyOf("Bob"), (Tally{0, 1}));
}

}  // namespace
}  // namespace vantor::test
