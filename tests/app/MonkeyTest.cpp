// To hunt for faults, run with --gtest_random_seed=N. Each seed then takes far longer, acts while requests
// are under way, draws, and meets a rival in matches.

#include "../server/Client.h"
#include "Monkey.h"
#include "platform/GameServices.h"
#include "server/Server.h"
#include "services/MgrGPG.h"
#include "shell/UserData.h"
#include "support/PlainPng.h"
#include "support/SearchPath.h"

namespace vantor::test {
namespace {

// Embedded leaves the server setting alone. Remote and Vanishing start a server of the test, which
// Vanishing may lose in the second half of the rounds. Gone names a local port where no server of
// the test listens.
enum class Hosting { Embedded, Remote, Vanishing, Gone };

struct Outing {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits only.
    const char* name;
    Settings settings;
    Hosting hosting;
    bool hasAds = false;
};

const Outing outings[] = {
    {"Desktop", {}, Hosting::Embedded},
    {"DesktopWithAds", {.country = "de"}, Hosting::Remote, true},
    {"Developer", {.developer = true}, Hosting::Vanishing, true},
    {"Phone", {.device = DeviceKind::Phone, .locale = "ko_KR", .country = "kr"}, Hosting::Remote, true},
    {"PhoneWithoutServer", {.device = DeviceKind::Phone, .country = "fr"}, Hosting::Gone},
    {"Foldable", {.device = DeviceKind::Foldable}, Hosting::Vanishing, true},
    {"FoldableDeveloper", {.device = DeviceKind::Foldable, .developer = true}, Hosting::Remote},
};

class MonkeyTest : public testing::TestWithParam<Outing> {
protected:
    // The game already holds the outing's settings here, as members are set up before this body
    // runs. What depends on a folder or a running server is added now.
    MonkeyTest() {
        Settings& settings = game.settings();
        settings.store = settings.communityPage = settings.videoPage = settings.helpSite =
            "https://example.org";
        // The setting takes the folder, not the picture, hence the parent of the written file.
        if (GetParam().hasAds) settings.ads = game.folder.write("ads/ad.png", plainPng()).parent_path();
        if (GetParam().hosting == Hosting::Gone) settings.server = "http://127.0.0.1:1";
        if (GetParam().hosting == Hosting::Remote || GetParam().hosting == Hosting::Vanishing) startServer();
    }

    void startServer() {
        // The address is known only once the server runs, so the server is created first and then
        // asked for it.
        game.settings().server = server.emplace(server::ServerOptions{.dataFolder = site.path()}).url();
        Client client(server->url());
        for (int map = 0; map < 25; ++map)
            EXPECT_EQ(client.upload("Hills" + std::to_string(map), "0,0,0|1,5,2|3,3,3")["status"], 0);
    }

    /// The port that falls free could be taken by the server of another test, so the game is sent elsewhere.
    void loseServer() {
        // The address changes in both sets of settings before reset() gives the port free; the
        // other order would leave a moment in which the game could reach a stranger.
        game.settings().server = game.get<Settings>().server = "http://127.0.0.1:1";
        server.reset();
    }

    /// Opens the later stages, and gives coins for their items.
    void giveAHeadStart(int stages) {
        // The user data is fetched from the running game, so the lobby has to be up first.
        game.lobby();
        UserData& user = game.get<UserData>();
        // With three stages the entries 0, 1 and 2 are set, and the last cleared index becomes 2.
        for (int stage = 0; stage < stages; ++stage) user.playData.stageEntry(stage) = 1;
        user.playData.lastClearStageIndex = user.playData.s_idx = stages - 1;
        user.addCoin(5000);
    }

    /// Another player, who asks for a match whenever possible.
    void admitRival(Monkey& monkey) {
        // Needs a running server, which the caller checks.
        rival.emplace(Settings{.server = server->url()}).lobby();
        monkey.meanwhile = [this] {
            // The rival has no loop of its own. It moves one frame for each frame of the monkey,
            // and stands still when the monkey does.
            rival->engine().runFrame(1s / 60.0);
            if (luck.below(1000) == 0) gameService(rival->engine()).BroadCastEnd(luck.between(0, 20));
            // Goes on in one of 3000 frames while a room is open, about 50 seconds of the rival's
            // time, and in one of 100 otherwise. Matches thus last a while, but a lone rival soon
            // asks again.
            if (luck.below(rival->get<GameServices>().isRoomOpen() ? 3000 : 100) > 0) return;
            gameService(rival->engine()).LeaveRoom();
            rival->lobby();
            gameService(rival->engine()).QuickGame();
        };
    }

    const int seed = GTEST_FLAG_GET(random_seed);
    const bool isHunting = seed != 0;
    // The name is mixed in so that outings with the same seed do not all play the same run.
    Random luck{seed + std::hash<std::string_view>()(GetParam().name)};
    TempFolder site;
    /// No program can be started from there: neither a browser nor a file dialog.
    SearchPath emptyPath{site.path()};
    // Members go in reverse order: the game ends before the rival and the server, and the folder
    // with the server's data outlasts them all.
    std::optional<server::Server> server;
    std::optional<Game> rival;
    Game game{GetParam().settings};
};

TEST_P(MonkeyTest, NothingCrashesAndTheLobbyIsAlwaysWithinReach) {
    Monkey monkey(game, luck.next(), !isHunting);
    // Only Remote and Vanishing have a server to meet on, so the other outings stay without a
    // rival.
    if (isHunting && server) admitRival(monkey);
    const int rounds = isHunting ? 20 : 4;
    for (int round = 0; round < rounds; ++round) {
        // The first round is played as a newcomer; the head start comes only with the second.
        if (round == 1) giveAHeadStart(1 + luck.below(200));
        for (int actions = luck.below(300); actions > 0; --actions) {
            monkey.act();
            // With four rounds the server can go from the third on, at one act in a hundred.
            // Losing it again changes nothing.
            if (round >= rounds / 2 && GetParam().hosting == Hosting::Vanishing && luck.below(100) == 0)
                loseServer();
            if (isHunting && luck.below(400) == 0) game.shot(site.path() / "shot.png");
        }
        // Failing here ends the test at once and reports the game's state, as later rounds would
        // start from a screen that cannot be left.
        ASSERT_TRUE(monkey.findsTheLobby()) << "round " << round << ": " << game.run("state");
    }
    EXPECT_GT(monkey.seen.size(), 3) << "the monkey got nowhere";
    if (isHunting) std::cout << "Seen: " << testing::PrintToString(monkey.seen) << '\n';
}

INSTANTIATE_TEST_SUITE_P(Outings, MonkeyTest, testing::ValuesIn(outings),
                         [](const auto& outing) { return outing.param.name; });

}  // namespace
}  // namespace vantor::test
