/*
 * Tests the harness that steers the game by text commands, both inside the test and as the program
 * vantor-drive. The main promise is repeatability: a stage gives the same ball track whatever ran
 * before it, even in a forked process. The rest covers clear error messages, real time while
 * requests are open, the mapping from window to screen pixels, and the line protocol of queries
 * and answers.
 */
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/draw/Picture.h"
#include "platform/Http.h"
#include "shell/RootBase.h"
#include "support/Game.h"
#include "support/Process.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

const std::vector<std::string> room = {
    "#..........#",
    "#S...*.....#",
    "#......#...#",
    "############",
};

/// Steers to and fro, and lists the ball of each frame.
std::vector<BallState> wander(Game& game) {
    // Yields 300 states. Each key is let go before the next goes down, so the game is left with
    // none of them held.
    std::vector<BallState> track;
    for (const Key key : {Key::Right, Key::Left, Key::Right}) {
        game.keyDown(key);
        for (int frame = 0; frame < 100; ++frame) {
            game.frames();
            track.push_back(game.ball());
        }
        game.keyUp(key);
    }
    return track;
}

TEST(Driver, SaysWhyACommandFails) {
    // Each command stands beside a part of the message it has to raise.
    const std::pair<std::string, std::string> cases[] = {
        {"jump", "no command jump"},
        {"frames -1", "frames N"},
        {"wait soon", "wait SECONDS"},
        {"state now", "does not fit"},
        {"key hold left", "down|up|press"},
        {"key press shift", "no key shift"},
        {"pointer down 1", "X Y"},
        {"resize 0 0", "0x0"},
        {"play 0", "no stage 0"},
        {"play 100000", "no stage 100000"},
        {"stage /nowhere.csv", "cannot read /nowhere.csv: No such file"},
        {"stage /dev/null", "cannot read /dev/null: Operation not supported"},
        {"shot /dev/null/a.png", "cannot write"},
        {"node utton_option", "no node"},
        {"click nothing", "no node nothing"},
        {"click panel_option", "not active"},
        {"click label_text", "ambiguous"},
    };
    Game game;
    game.lobby();
    for (const auto& failure : cases) {
        EXPECT_THAT([&] { game.run(failure.first); }, ThrowsMessage<DriveError>(HasSubstr(failure.second)));
    }
    // The alert lies over the lobby, so a button that exists and is active still cannot be
    // clicked.
    game.root().ShowAlert("In the way");
    EXPECT_THAT([&] { game.click("button_shop"); }, ThrowsMessage<DriveError>(HasSubstr("covered by")));
}

TEST(Driver, AStageRunsTheSameWhateverCameBeforeIt) {
    Game quick;
    quick.playRows(room);
    const std::vector<BallState> track = wander(quick);
    // Two tracks of a resting ball would be equal without proving anything, so the ball has to
    // have moved.
    ASSERT_NE(track.front().x, track.back().x);

    WebHost host;
    // The answer takes 80 ms, so the request is meant to be still under way when the stage is
    // asked for. The check of isDone() below shows that playRows() returned only after it.
    host.Get("/", [](const auto&, auto&) { std::this_thread::sleep_for(80ms); });
    Game slow;
    slow.run("lobby \n frames 38");
    const HttpRequest request(slow.engine(), {host.url("/")});
    slow.playRows(room);
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(wander(slow), track);
    // The clocks agree although the slow game ran 38 extra frames in the lobby, so the start of a
    // stage does not carry over earlier time.
    EXPECT_EQ(slow.engine().clock().now(), quick.engine().clock().now());

    slow.playRows(room);
    EXPECT_EQ(wander(slow), track);
}

TEST(Driver, AForkedProcessPlaysOnLikeItsParent) {
    // A thread of the embedded server could hold a lock of ASan's allocator at the fork.
    Game game({.server = "http://127.0.0.1:1"});
    game.playRows(room);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    // From here both processes run the next line, each on its own copy of the game.
    const pid_t child = fork();
    const BallState ball = wander(game).back();
    // _exit() ends the child without destructors or the rest of the test run, which belong to the
    // parent. The state crosses the pipe as raw bytes, so BallState must hold no pointers.
    if (child == 0) _exit(write(ends[1], &ball, sizeof ball) < 0);

    // With its own writing end still open, the parent would wait forever if the child died before
    // it wrote.
    close(ends[1]);
    BallState theirs;
    EXPECT_GT(read(ends[0], &theirs, sizeof theirs), 0);
    EXPECT_EQ(theirs, ball);
    close(ends[0]);
    waitpid(child, nullptr, 0);
}

TEST(Driver, DoesNotOutrunAnOpenRequest) {
    Game game;
    // Has to stay alive through the wait, as the hold lasts as long as this object.
    const auto open = game.engine().holdRealTime();
    const auto start = std::chrono::steady_clock::now();
    game.wait(0.2s);
    EXPECT_GE(std::chrono::steady_clock::now() - start, 199ms);
}

TEST(Driver, OnlyAFoldablesScreenFollowsTheWindow) {
    for (const DeviceKind device : {DeviceKind::Phone, DeviceKind::Foldable}) {
        Game game({.device = device});
        // The phone keeps a screen 1280 wide, shown at half size as 640 by 360. That leaves bars
        // of (480 - 360) / 2 = 60 pixels, so the window's (320, 60) is the screen's (640, 0). The
        // foldable fills the window and maps one to one.
        game.run("resize 640 480 \n pointer move 320 60 \n frames 1");
        const bool follows = device == DeviceKind::Foldable;
        EXPECT_EQ(game.engine().screen().width, follows ? 640 : 1280);
        EXPECT_EQ(game.engine().input().pointer(), follows ? Vec2(320, 60) : Vec2(640, 0));

        game.shot(game.folder.path() / "shot.png");
        // The picture has the size of the window, bars included.
        EXPECT_EQ(Picture::decodePng(game.folder.read("shot.png")).value().size(), Vec2(640, 480));
    }
}

TEST(Driver, AnUprightFoldableHasBarsAboveAndBelow) {
    Game game({.device = DeviceKind::Foldable, .width = 720, .height = 1000});
    game.run("pointer move 100 230");
    // The screen is lower than the window by 460 pixels, which makes bars of 230. The pointer at y
    // = 230 is therefore at the screen's top edge.
    EXPECT_EQ(game.engine().screen().size(), Vec2(720, 540));
    game.frames();
    EXPECT_EQ(game.engine().input().pointer(), Vec2(100, 0));
}

TEST(Driver, TheProgramAnswersEachQueryAtOnceAndExitsWithOneOnAFailure) {
    const TempFolder folder;
    Process drive("vantor-drive", {"--locale", "en_US"});
    // Only for queries, which answer with one line. The commands sent directly print nothing, so
    // reading after them would wait in vain.
    const auto ask = [&](std::string_view query) {
        drive.writeLine(query);
        return nlohmann::json::parse(drive.readLine());
    };
    drive.writeLine("stage " + folder.write("stage.csv", stageText({"..", "S*", "##"})).string() +
                    "  # a comment");
    drive.writeLine("wait 1");

    const auto state = ask("state");
    EXPECT_EQ(state["screen"], "MainGamePlay");
    EXPECT_EQ(state["playState"], "PLAY");
    EXPECT_THAT(state["sounds"], testing::Contains("sn3"));
    // Asking for the state hands out the sounds since the last query, so a second query at once
    // finds none.
    EXPECT_THAT(ask("state")["sounds"], testing::IsEmpty());
    EXPECT_THAT(ask("objects").dump(), HasSubstr(R"("subKind":0,"x":1,"y":1)"));

    drive.writeLine("jump");
    // A failed command ends the program, so nothing can be asked after it.
    EXPECT_EQ(drive.exitCode(), 1);
}

}  // namespace
}  // namespace vantor::test
