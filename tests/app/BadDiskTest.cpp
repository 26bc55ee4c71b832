/*
 * Runs the game and the map server on a disk that refuses writes, and checks what survives. The
 * guard classes make the disk bad for the length of a scope: a file size limit stands for a full
 * disk, and removed write permissions for a read-only one. The game tests first save a known
 * state, then play or damage files under a guard, and start the game again to see what was kept.
 * The server tests compare the stored maps with those whose upload was confirmed. Guards depend on
 * their order of construction and destruction, since some steps need the rights that others take
 * away.
 */
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

#include "../server/Client.h"
#include "common/Text.h"
#include "engine/Files.h"
#include "platform/SecurePreferences.h"
#include "server/Server.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;
using namespace testing;

/// While it lives, no file grows beyond that size: a write stops midway, as on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        // Lowers only the soft limit. The hard limit stays, so the destructor may raise the soft
        // one again without special rights.
        const rlimit limit{bytes, before_.rlim_max};
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // This initializer runs before the constructor's body, so the signal is ignored by the time
    // the limit applies. Otherwise the first write beyond the limit would end the process instead
    // of failing with an error. The destructor goes the other way round: limit first, then
    // handler.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// While it lives, this thread and those that it starts lack the rights of root that pass over permissions.
class WithoutRootsRights {
public:
    WithoutRootsRights() { change(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_FOWNER)); }
    ~WithoutRootsRights() { change(0); }
    WithoutRootsRights(const WithoutRootsRights&) = delete;
    WithoutRootsRights& operator=(const WithoutRootsRights&) = delete;

private:
    // Sets the effective rights to the permitted ones without `dropped`. The permitted set is left
    // alone, which is why `change(0)` can bring the rights back. For a user without permitted
    // rights both calls change nothing.
    static void change(std::uint32_t dropped) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3};
        __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
        // The process id in the header is 0, which means the calling thread. Threads that already
        // run keep their rights.
        syscall(SYS_capget, &header, rights);
        // Both dropped capabilities have numbers below 32, so they lie in the first of the two
        // words.
        rights[0].effective = rights[0].permitted & ~dropped;
        syscall(SYS_capset, &header, rights);
    }
};

/// While it lives, nothing in the folder can be written by this thread or those that it starts.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
        // Permissions change while root's rights are still there, as files of another owner need
        // them. The destructor therefore takes the rights back before it allows writing again.
        allowWriting(false);
        rights_.emplace();
    }
    ~ReadOnlyFolder() {
        rights_.reset();
        allowWriting(true);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    void allowWriting(bool allow) const {
        // Only the owner's write bit is touched. At the end it is added to everything in the
        // folder, even to a file that lacked it before.
        const auto change = allow ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(folder_, fs::perms::owner_write, change);
        for (const auto& entry : fs::recursive_directory_iterator(folder_))
            fs::permissions(entry, fs::perms::owner_write, change);
    }

    fs::path folder_;
    std::optional<WithoutRootsRights> rights_;
};

/// A disk that refuses the writes of the game: a full one leaves room for `room` bytes a file.
class RefusingDisk {
public:
    RefusingDisk(bool isFull, const fs::path& folder, rlim_t room) {
        // Exactly one guard is made, and it ends with this object. The casts to `void` give both
        // branches one type.
        isFull ? void(full_.emplace(room)) : void(readOnly_.emplace(folder));
    }

private:
    std::optional<FullDisk> full_;
    std::optional<ReadOnlyFolder> readOnly_;
};

TEST(BadDisk, TheGamePlaysOnReportsEachStoreAndKeepsWhatWasSaved) {
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "full" : "read-only");
        Game game({.server = "http://127.0.0.1:1"});
        // Makes both stores larger than the room that is left, which the captured log needs.
        const std::string ballast(20'000, 'x');
        game.lobby();
        // This is the last value saved while the disk is good; the 5 set later must not replace
        // it.
        game.get<UserData>().setCoin(777);
        game.get<Preferences>().setString("ballast", ballast);
        game.get<SecurePreferences>().setString("ballast", ballast);
        game.stop();

        internal::CaptureStderr();
        {
            // Leaves 10,000 bytes a file, half of the ballast, so neither store can be written
            // whole.
            const RefusingDisk disk(isFull, game.folder.path(), ballast.size() / 2);
            game.playRows({"....", ".SE.", "####"});
            game.run("click button_ok");
            game.keyDown(Key::Right);
            EXPECT_TRUE(game.reaches("CLEAR"));
            game.get<UserData>().setCoin(5);
            game.get<SecurePreferences>().setInt("lost", 1);
            game.stop();
        }
        EXPECT_THAT(internal::GetCapturedStderr(),
                    AllOf(ContainsRegex("Cannot save [^:]*/preferences.json"),
                          ContainsRegex("Cannot save [^:]*/secure-preferences")));

        game.lobby();
        EXPECT_EQ(game.state().coins, 777);
        // A plain comparison, so that a failure does not print 20,000 characters.
        EXPECT_TRUE(game.get<SecurePreferences>().getString("ballast") == ballast);
        for (const auto& file : fs::directory_iterator(game.folder.path() / "data"))
            EXPECT_THAT(file.path().extension().string(), Not(AnyOf(".new", ".damaged")));
    }
}

TEST(BadDisk, TellsThePlayerOnceARunThatTheProgressIsNotKeptAndKeepsTrying) {
    for (const bool isFull : {true, false}) {
        SCOPED_TRACE(isFull ? "full" : "read-only");
        Game game({.server = "http://127.0.0.1:1"});
        const std::string ballast(20'000, 'x');
        game.lobby();
        game.get<UserData>().setCoin(5000);
        // Leaves nothing to save when a stage opens.
        game.get<UserData>().setCurrentStageIndex(1);
        game.get<Preferences>().setString("ballast", ballast);
        // Makes sure that the message has its real wording, since `expectTold` only compares the
        // label with this same string.
        EXPECT_THAT(game.get<StringTable>().SAVE_FAILED_MESSAGE, HasSubstr("progress could not be saved"));
        game.stop();
        // Expects the alert on top of the dialogs in `under`, closes it, and expects those dialogs
        // to be left as they were.
        const auto expectTold = [&](const std::vector<std::string>& under) {
            std::vector<std::string> dialogs = under;
            dialogs.push_back("ModalAlert");
            EXPECT_EQ(game.state().dialogs, dialogs);
            EXPECT_EQ(game.node("contents/label_message").text, game.get<StringTable>().SAVE_FAILED_MESSAGE);
            game.click("button_ok");
            EXPECT_EQ(game.state().dialogs, under);
        };

        internal::CaptureStderr();
        {
            const RefusingDisk disk(isFull, game.folder.path(), ballast.size() / 2);
            game.lobby();
            EXPECT_THAT(game.state().dialogs, IsEmpty());
            game.run("click button_shop\nclick button_item\nclick button_buy_0\nframes 1");
            expectTold({"ModalShop"});
            // This purchase cannot be saved either, but the run has already told the player, so
            // only the shop may be open.
            game.run("click button_buy_0\nframes 2");
            EXPECT_THAT(game.state().dialogs, ElementsAre("ModalShop"));
            game.stop();

            // Each run tells once, here over the clear dialog, which then goes on as ever.
            game.lobby();
            game.playRows({"....", ".SE.", "####"});
            game.keyDown(Key::Right);
            EXPECT_TRUE(game.reaches("CLEAR"));
            game.frames(2);
            expectTold({"ModalGameClear"});
            game.click("button_menu");
            EXPECT_TRUE(game.runUntil([&] { return game.state().screen == "MainLobby"; }));
            game.click("button_shop");
            game.run("click button_item\nclick button_buy_1\nframes 2");
            EXPECT_THAT(game.state().dialogs, ElementsAre("ModalShop"));
        }
        // The disk has room again, and the next save keeps all that the run did.
        game.run("click button_buy_1\nframes 2");
        EXPECT_THAT(game.state().dialogs, ElementsAre("ModalShop"));
        game.stop();
        // Ends the capture, whose text is not needed here. A second capture cannot start while one
        // is active, so the next round depends on this.
        internal::GetCapturedStderr();
        game.lobby();
        // The first run's purchases are lost with it, so item 0 still counts 2. The second run
        // bought item 1 twice, once on the bad disk and once after it: 5000 - 600 leaves 4400
        // coins, and 2 + 2 * 3 makes 8 items.
        EXPECT_EQ(game.state().coins, 5000 - 2 * 300);
        EXPECT_THAT(game.state().items, ElementsAre(2, 8, 0));
        // The stage was cleared while saves failed. A 0 instead of -1 shows that the later save
        // kept it too.
        EXPECT_EQ(game.get<UserData>().getStageState(1), 0);
    }
}

/// Keeps 410 coins and the first stage cleared with three stars, in a record larger than the room that a full
/// disk will leave, and stops the game. Returns what makes it large.
std::string keepProgress(Game& game) {
    std::string ballast(20'000, 'x');
    game.lobby();
    game.get<UserData>().setStageState(0, 3);
    game.get<UserData>().setCoin(410);
    game.get<Preferences>().setString("ballast", ballast);
    game.stop();
    return ballast;
}

TEST(BadDisk, ADamagedFileFoundWhileTheDiskIsFullCostsNoProgress) {
    const struct {
        const char* damage;
        std::function<std::string(const std::string&)> damaged;
    } damages[] = {
        {"a file cut short", [](const std::string& good) { return good.substr(0, good.size() - 10); }},
        {"a record that is not a number",
         [](const std::string& good) {
             // The record is a JSON text inside a JSON string, hence the backslashes before the
             // quotes. The file stays valid JSON after this change, and only reading the coin
             // count as a number finds the damage.
             return replaceAll(good, R"(\"coin\":\"410\")", R"(\"coin\":\"4x0\")");
         }},
    };
    for (const auto& [damage, damaged] : damages) {
        SCOPED_TRACE(damage);
        Game game({.server = "http://127.0.0.1:1"});
        const std::string ballast = keepProgress(game);
        const fs::path file = game.folder.path() / "data/preferences.json";
        const std::string good = *readFile(file);
        // Guards against a replacement that finds nothing, which would let the test pass with an
        // undamaged file.
        ASSERT_NE(damaged(good), good);
        ASSERT_FALSE(replaceFile(file, damaged(good)));

        // No copy of the damaged file fits, and no save succeeds.
        internal::CaptureStderr();
        {
            const FullDisk full(ballast.size() / 2);
            game.lobby();
            EXPECT_EQ(game.state().coins, 410);
            game.stop();
        }
        EXPECT_THAT(internal::GetCapturedStderr(), ContainsRegex("Cannot save [^:]*/preferences.json"));

        // The first run reads what the full disk left behind, and the second reads what the first
        // one stored.
        for (const int run : {1, 2}) {
            SCOPED_TRACE(run);
            game.lobby();
            EXPECT_EQ(game.state().coins, 410);
            EXPECT_EQ(game.get<UserData>().getStageState(0), 3);
            game.stop();
        }
        EXPECT_EQ(readFile(file.string() + ".damaged").value_or("none"), damaged(good));
    }
}

TEST(BadDisk, WhereADamagedFileCannotBeSetAsideAsEverTheSpareServesAndOneIsKept) {
    const struct {
        const char* folder;
        bool isFull;
        bool setsAside;
    } folders[] = {
        // A file of another owner that no one may write gets no second name, nor a copy on a full disk.
        {"no second name and no room", true, true},
        {"read-only", false, false},
    };
    if (geteuid() != 0) GTEST_SKIP() << "Only root can give a file to another owner.";
    // With this protection on, a user without special rights cannot hard-link another owner's file
    // unless he may both read and write it. A missing setting is taken as off, and the test is
    // skipped.
    if (readFile("/proc/sys/fs/protected_hardlinks").value_or("0").starts_with('0'))
        GTEST_SKIP() << "The system makes second names for files that others own.";
    for (const auto& [folder, isFull, setsAside] : folders) {
        SCOPED_TRACE(folder);
        Game game({.server = "http://127.0.0.1:1"});
        const std::string ballast = keepProgress(game);
        const fs::path file = game.folder.path() / "data/preferences.json";
        const fs::path spare = file.string() + ".spare";
        const std::string good = *readFile(file);
        const std::string damaged = good.substr(0, good.size() - 10);
        ASSERT_FALSE(replaceFile(file, damaged));
        // The owner changes only after the damaged text is in place, because replacing the file
        // later could give it a new owner.
        ASSERT_EQ(chown(file.c_str(), 65534, 65534), 0);
        fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

        internal::CaptureStderr();
        {
            const RefusingDisk disk(isFull, game.folder.path(), ballast.size() / 2);
            // The full disk drops no rights itself, and with them root could still link the file.
            // Declared after `disk`, whose constructor needs those rights to change the
            // permissions of another owner's file.
            const WithoutRootsRights rights;
            game.lobby();
            EXPECT_EQ(game.state().coins, 410);
            game.stop();
        }
        EXPECT_THAT(internal::GetCapturedStderr(), HasSubstr("preferences.json is damaged"));
        EXPECT_EQ(readFile(file.string() + ".damaged").has_value(), setsAside);
        // On the full disk the good text is back under the file's own name. In the read-only
        // folder nothing can be moved, so the damaged file stays and the spare alone holds the
        // progress.
        EXPECT_TRUE(readFile(file) == (setsAside ? good : damaged));
        EXPECT_TRUE(readFile(spare) == good);

        // The spare serves again when the file is damaged once more.
        ASSERT_FALSE(replaceFile(file, damaged));
        game.lobby();
        EXPECT_EQ(game.state().coins, 410);
        EXPECT_EQ(game.get<UserData>().getStageState(0), 3);
        game.stop();
        EXPECT_TRUE(readFile(spare) == readFile(file));
    }
}

class BadServerDisk : public Test {
protected:
    // `emplace` destroys a running server before it starts the next, so two never share the
    // folder. Clients ask for the URL anew each time, as it belongs to the current server.
    void restart() { server.emplace(server::ServerOptions{.dataFolder = folder.path()}); }

    /// Whether the server confirmed it.
    bool upload() {
        // The number also rises for a failed upload, so its title is not used again and would
        // stand out in the list if the server had stored it.
        const std::string title = "Map" + std::to_string(++uploads_);
        if (Client(server->url()).upload(title, text_)["status"] != 0) return false;
        confirmed_.push_back(title);
        return true;
    }

    void expectJustTheConfirmedMaps() {
        Client client(server->url());
        std::vector<std::string> stored;
        const auto list = client.get("user/AUTHOR");
        for (const auto& entry : list.at("result")) {
            stored.push_back(entry.at("title"));
            // Fetches each map as well, so a title listed without its data fails the test.
            EXPECT_EQ(client.get("selection/" + entry.at("id").dump())["result"]["data"], text_);
        }
        EXPECT_THAT(stored, UnorderedElementsAreArray(confirmed_));
    }

    // Declared before `server`, so that the server is destroyed first.
    TempFolder folder;
    std::optional<server::Server> server;

private:
    const std::string text_ = "1,2|3,3";
    int uploads_ = 0;
    std::vector<std::string> confirmed_;
};

TEST_F(BadServerDisk, WhenFullItFailsUploadsServesWhatItHasAndRecovers) {
    restart();
    ASSERT_TRUE(upload());
    {
        // The limit is measured from the present size of the database's write-ahead log, which
        // leaves that file 100,000 bytes to grow.
        const FullDisk full(fs::file_size(folder.path() / "server.db-wal") + 100'000);
        int fitting = 0;
        while (fitting < 100 && upload()) ++fitting;
        // Shows that an upload was refused; the bound of 100 keeps the loop from running on if
        // none is.
        EXPECT_LT(fitting, 100);
        expectJustTheConfirmedMaps();
    }
    // The same server must recover without a restart. The restart after it checks what is really
    // on the disk.
    EXPECT_TRUE(upload());
    restart();
    expectJustTheConfirmedMaps();
}

TEST_F(BadServerDisk, WhenReadOnlyItFailsUploadsAndKeepsWhatItHas) {
    restart();
    ASSERT_TRUE(upload());
    // Permissions are checked when a file is opened, so a server that kept its files open could go
    // on writing to them.
    server.reset();
    {
        const ReadOnlyFolder readOnly(folder.path());
        restart();
        EXPECT_FALSE(upload());
    }
    // Threads begun inside the scope would keep their reduced rights, so the upload goes to a new
    // server.
    restart();
    EXPECT_TRUE(upload());
    expectJustTheConfirmedMaps();
}

}  // namespace
}  // namespace vantor::test
