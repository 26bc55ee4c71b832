/*
 * Checks that a player's record survives being saved, restarted, damaged and interrupted. The
 * first tests treat the record as plain text going in and out; the later ones change it through a
 * running game and read it back from disk or after a restart. The longest test counts file
 * replacements and kills a forked copy of the game at shifting moments, to show that an act is
 * stored wholly or not at all. It relies on Linux file notifications and on fork.
 */
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "ShellGame.h"
#include "engine/ui/TextInput.h"
#include "platform/Preferences.h"
#include "services/ShopTables.h"
#include "shell/FrameModalInput.h"
#include "shell/Prefs.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

TEST(UserPlayData, IsStoredAsDecimalText) {
    UserPlayData record;
    EXPECT_EQ(record.toJson(),
              R"({"_keys":[],"_values":[],"review":"0","coin":"300","lastClearStageIndex":"-1",)"
              R"("itemCount":["2","2","0"],"win":"0","lose":"0","draw":"0","make":"0","p_u_c":"0",)"
              R"("sound":"1","at_d":"-1","at_t":"0","s_idx":"0"})");
    // Stages are stored as two parallel lists in the order of their first use. Writing stage 4
    // again replaces its value in place and adds no second key.
    record.stageEntry(4) = 2;
    record.stageEntry(0) = 0;
    record.stageEntry(4) = 3;
    EXPECT_THAT(record.toJson(), HasSubstr(R"("_keys":["4","0"],"_values":["3","0"])"));
}

TEST(UserPlayData, ReadsWhatIsThereAndRefusesDamage) {
    // The second key has no value, so only the pair 0 and 3 is read. Members missing from the text
    // keep their defaults, as the 300 coins do.
    const auto record = UserPlayData::fromJson(R"({"_keys":["0","1"],"_values":["3"],"win":"5"})");
    ASSERT_TRUE(record);
    EXPECT_THAT(record->stages, ElementsAre(Pair(0, 3)));
    EXPECT_EQ(record->win, 5);
    EXPECT_EQ(record->coin, 300);

    // Numbers have to be quoted, so a bare 5 is refused as well as "lots". A win count of
    // 3000000000 does not fit into 32 bits, although coins may go beyond that.
    for (const char* damaged :
         {"{", "[]", R"({"coin":"lots"})", R"({"coin":5})", R"({"win":"3000000000"})", R"({"itemCount":"2"})",
          R"({"_keys":["a"],"_values":["1"]})", R"({"reward_due":150})"}) {
        EXPECT_FALSE(UserPlayData::fromJson(damaged)) << damaged;
    }
}

TEST(UserData, IsOnDiskAfterEachChangeAndOutlivesTheApp) {
    ShellGame game;
    game.lobby();
    const std::string id = game.user().UUID;
    game.user().setCoin(5'000'000'000);
    // Read from the file while the game still runs, so the save cannot have waited for the stop.
    EXPECT_THAT(*readFile(game.folder.path() / "data/preferences.json"), HasSubstr("5000000000"));
    game.user().setStageState(0, 3);
    game.user().setStageState(1, 0);
    game.user().setStageState(2, 7);
    game.user().setItemCount(2, 9);
    game.user().addWinCount();
    game.user().setAttendTime(std::chrono::local_days(std::chrono::year(2025) / 3 / 10));
    // The fallback is true here and false after the restart, so a true from the second read can
    // only come from the store.
    EXPECT_TRUE(game.get<Prefs>().GetBoolean(PrefsKeys::Size, true));

    game.restart();
    EXPECT_EQ(game.user().UUID, id);
    EXPECT_EQ(game.node("label_coin").text, "5,000,000,000");
    // Only the 3 of stage index 0 counts: index 1 has 0, and the 7 given to index 2 adds nothing.
    EXPECT_EQ(game.user().getTotalStarCount(), 3);
    EXPECT_EQ(game.user().getStageState(1), 0);
    EXPECT_EQ(game.user().getStageState(3), -1);
    EXPECT_THAT(game.state().items, ElementsAre(2, 2, 9));
    EXPECT_EQ(game.user().getMultiPlayCount(), 1);
    // Ticks of 100 ns since the first day of year 1: 739,319 days of 864,000,000,000 ticks each.
    EXPECT_EQ(game.user().playData.at_t, 638'771'616'000'000'000);
    EXPECT_TRUE(game.get<Prefs>().GetBoolean(PrefsKeys::Size, false));
}

TEST(UserData, FallsBackToTheLastGoodRecord) {
    ShellGame game;
    game.lobby();
    game.user().setCoin(777);
    game.stop();
    // Replaces the whole file by one whose record cannot be read, so 777 has to come from a copy
    // kept elsewhere. A fresh record would begin with 300 coins instead.
    game.put("data/preferences.json", R"({"user_play_data": "{\"coin\":\"7x7\"}"})");
    game.lobby();
    EXPECT_EQ(game.state().coins, 777);
}

/// Counts the times that a file of the folder is replaced, as each save does.
class Replacements {
public:
    Replacements(const fs::path& folder, std::string name)
        : watch_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
        // Alone, the same event of two saves in a row would be reported once.
        EXPECT_GE(inotify_add_watch(watch_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO), 0);
    }
    ~Replacements() { close(watch_); }
    // Not copyable, as two objects would close the same descriptor.
    Replacements(const Replacements&) = delete;
    Replacements& operator=(const Replacements&) = delete;

    /// Since the last call.
    int count() {
        int count = 0;
        // Aligned because events are read in place through a cast pointer.
        alignas(inotify_event) char events[8192];
        // The descriptor does not block, so read fails once no events are left, and that ends the
        // loop.
        for (ssize_t size; (size = read(watch_, events, sizeof events)) > 0;) {
            for (const char* at = events; at < events + size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                // Only the arrival of the new file under the watched name counts; the other half
                // of a rename does not. The name is looked at only if the event carries one.
                count += (event->mask & IN_MOVED_TO) && event->len > 0 && event->name == name_;
                // Events differ in size: the name follows the fixed part, and len includes its
                // padding.
                at += sizeof(inotify_event) + event->len;
            }
        }
        return count;
    }

private:
    int watch_;
    std::string name_;
};

/// A purchase, an attendance grant and a paid skip each change several members of the record; a stop at any
/// moment keeps all of their changes or none.
TEST(UserData, APurchaseAnAttendanceAndASkipAreEachOneSave) {
    using Record = UserPlayData;
    constexpr std::int64_t ticksADay = 864'000'000'000;
    const auto reward = [](int day) { return ATTEND_DATA::ATTEND_REWARD[day % ATTEND_DATA::ALL_DAY]; };
    const struct {
        const char* act;
        std::function<void(ShellGame&)> prepare;
        std::function<void(ShellGame&)> repeat;
        /// Whether `after` is `before` with some number of whole acts done, and not none.
        std::function<bool(const Record& before, const Record& after)> isWhole;
    } acts[] = {
        {"buying a pack", [](ShellGame& game) { game.run("click button_shop\nclick button_item"); },
         [](ShellGame& game) { game.click("button_buy_0"); },
         [](const Record& before, const Record& after) {
             // The division rounds down, and the next lines catch what it hides: going from 2 to 6
             // items gives 1 pack, but 2 + 3 is not 6. From 2 to 8 there are 2 packs, which must
             // have cost 600 coins.
             const std::int64_t packs = (after.itemCount[0] - before.itemCount[0]) / 3;
             return packs > 0 && after.itemCount[0] == before.itemCount[0] + 3 * packs &&
                    after.coin == before.coin - 300 * packs && after.itemCount[1] == before.itemCount[1];
         }},
        {"attending", [](ShellGame&) {},
         [](ShellGame& game) {
             game.passDays(1);
             game.root().AttachFrame(FRAME_NAME::MainLobby);
             game.frames(1);
         },
         [&](const Record& before, const Record& after) {
             std::int64_t paid = 0;
             // Adds up the reward of each day after the old one, so the sum holds across the end
             // of a cycle. The stored date must have moved by as many days, since each repeat
             // passes exactly one.
             for (int day = before.at_d + 1; day <= after.at_d; ++day) paid += reward(day);
             return after.at_d > before.at_d && after.coin == before.coin + paid &&
                    after.at_t / ticksADay - before.at_t / ticksADay == after.at_d - before.at_d;
         }},
        {"skipping a stage", [](ShellGame& game) { game.run("play 20"); },
         [](ShellGame& game) { game.run("click button_skip\nclick button_o"); },
         [](const Record& before, const Record& after) {
             // The stage index tells how many skips were paid. The last cleared stage has to be
             // the one just before it, so a record with only one of the two moved on is not whole.
             const std::int64_t skips = after.s_idx - before.s_idx;
             return skips > 0 && after.coin == before.coin - 1000 * skips &&
                    after.lastClearStageIndex == after.s_idx - 1;
         }},
    };
    for (const auto& [act, prepare, repeat, isWhole] : acts) {
        SCOPED_TRACE(act);
        // Without threads of a server, which could hold a lock of the allocator at a fork.
        ShellGame game({.server = "http://127.0.0.1:1"});
        game.lobby();
        // Enough for every repeat, as an act that cannot be paid would change nothing.
        game.user().setCoin(1'000'000'000);
        prepare(game);
        const fs::path file = game.folder.path() / "data/preferences.json";
        // Opens the file afresh instead of asking the game, whose memory knows nothing of what the
        // child process saved. A record that cannot be read throws here.
        const auto stored = [&] {
            return UserPlayData::fromJson(Preferences(file).getString("user_play_data")).value();
        };

        // Created after the preparation, so that saves made by it are not counted.
        Replacements saves(file.parent_path(), file.filename());
        const Record before = game.user().playData;
        repeat(game);
        EXPECT_EQ(saves.count(), 1);
        EXPECT_TRUE(isWhole(before, stored()));

        // A process that repeats it without end is killed at some moment of a save, or between two.
        int kills = 0;
        for (int round = 0; round < 40; ++round) {
            int done[2];
            ASSERT_EQ(pipe(done), 0);
            // The child starts from a copy of this memory, whatever an earlier round left in the
            // file, so this is the record to compare with.
            const Record start = game.user().playData;
            const pid_t repeater = fork();
            ASSERT_GE(repeater, 0);
            if (repeater == 0) {
                // The byte is written before each act, so the second byte tells that the first act
                // is complete.
                for (char one = 1;; repeat(game)) {
                    if (write(done[1], &one, 1) < 0) _exit(1);
                }
            }
            // With the parent's writing end closed, read returns 0 if the child dies early,
            // instead of waiting forever.
            close(done[1]);
            char one = 0;
            ASSERT_EQ(read(done[0], &one, 1), 1);
            // Waiting for the second byte ensures that the file holds a save of this round;
            // isWhole does not accept zero acts.
            ASSERT_EQ(read(done[0], &one, 1), 1);
            // Moves the kill from 0 to 3783 microseconds over the 40 rounds, so that it meets
            // different moments of an act.
            std::this_thread::sleep_for(round * 97us);
            kill(repeater, SIGKILL);
            // The file may be read only after the child is gone, as it could still be writing
            // until then.
            waitpid(repeater, nullptr, 0);
            close(done[0]);
            const Record after = stored();
            // Counts the rounds that left a partial record, not the signals sent.
            kills += !isWhole(start, after);
            EXPECT_TRUE(isWhole(start, after)) << "round " << round << ": coins " << after.coin << ", items "
                                               << after.itemCount[0] << ", day " << after.at_d;
        }
        EXPECT_EQ(kills, 0);
    }
}

TEST(UserData, OnlyADevelopersDeleteKeyWipesTheStoresAndNeverWhileTyping) {
    for (const bool developer : {false, true}) {
        ShellGame game({.developer = developer});
        game.lobby();
        // While this input dialog is open, the delete key belongs to the text, even for a
        // developer. Escape closes it, and only the next press reaches the wipe.
        game.root().attach<FrameModalInput>();
        game.run("frames 1\nkey press delete");
        EXPECT_TRUE(game.get<Preferences>().has("user_play_data"));

        game.run("key press escape\nkey press delete");
        // Both stores have to be emptied together: the record in one and the player's id in the
        // other.
        EXPECT_EQ(game.get<Preferences>().has("user_play_data"), !developer);
        EXPECT_EQ(game.get<Prefs>().GetString(PrefsKeys::UUID).empty(), developer);
    }
}

}  // namespace
}  // namespace vantor::test
