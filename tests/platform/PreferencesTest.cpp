/*
 * Checks what the plain and the encrypted preference stores keep on disk through damage, failed
 * saves and kills. A store reads its file when it is built and saves when it is destroyed or on
 * save(), so most tests write through one object and read through a fresh one on the same path.
 * Each test has its own temporary folder, where damaged files can be found under names of their
 * own.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/Engine.h"
#include "platform/Preferences.h"
#include "platform/SecurePreferences.h"
#include "platform/Settings.h"
#include "support/Paths.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

struct PreferencesTest : testing::Test {
    TempFolder folder;
    fs::path file = folder.path() / "store";
};

TEST_F(PreferencesTest, KeepsEachTypeAndSavesAtItsEnd) {
    {
        Preferences store(file);
        store.setInt("int", -7);
        store.setFloat("float", 2);
        store.setString("text", "\"한글\"\n");
        // JSON can hold neither a lone 0xff byte nor NaN. Setting them must not cost the other
        // values their place in the file.
        store.setString("invalid", "\xff");
        store.setFloat("nan", NAN);
        store.setInt("gone", 1);
        store.remove("gone");
    }
    const Preferences store(file);
    EXPECT_EQ(store.getInt("int"), -7);
    EXPECT_EQ(store.getFloat("float"), 2);
    EXPECT_EQ(store.getString("text"), "\"한글\"\n");
    // A value of another type counts as absent, so the default of 5 comes back.
    EXPECT_EQ(store.getInt("text", 5), 5);
    EXPECT_FALSE(store.has("gone"));
}

TEST_F(PreferencesTest, SetsEachDamagedFileAsideAndGoesOnWithTheLastGoodOne) {
    // The temporary dies at the end of the statement, and that saves the file.
    Preferences(file).setInt("coins", 300);
    // An empty file, a cut one, a wrong root, a value of a wrong type, and nesting so deep that a
    // parser which recurses without a limit would run out of stack.
    const std::string damages[] = {"", "{\"coins\": 3", "[]", "{\"coins\": {}}", std::string(100000, '[')};
    int count = 0;
    for (const std::string& damage : damages) {
        folder.write("store", damage);
        EXPECT_EQ(Preferences(file).getInt("coins"), 300);
        // The names run store.damaged, store.damaged-2 and so on to store.damaged-5, so no earlier
        // evidence is overwritten.
        const std::string aside = ++count == 1 ? "store.damaged" : "store.damaged-" + std::to_string(count);
        EXPECT_TRUE(fs::exists(folder.path() / aside));
        EXPECT_EQ(folder.read(aside), damage);
        EXPECT_THAT(folder.read("store"), HasSubstr("300"));
    }
}

TEST_F(PreferencesTest, ReplacesOnlyTheDamagedRecord) {
    const auto isSound = [](const std::string& record) { return record == "good"; };
    const std::string damaged = R"({"record": "bad", "terms": 1})";
    folder.write("store", damaged);
    // There is no good record to fall back on yet, so the result is empty.
    EXPECT_EQ(Preferences(file).getSoundString("record", isSound), "");

    Preferences(file).setString("record", "good");
    folder.write("store", damaged);
    Preferences store(file);
    EXPECT_EQ(store.getSoundString("record", isSound), "good");
    // The rest of the file is still in use, although its record was replaced.
    EXPECT_EQ(store.getInt("terms"), 1);
    EXPECT_EQ(folder.read("store.damaged"), damaged);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndTheNextTriesAgain) {
    Preferences store(file);
    store.setInt("coins", 1);
    ASSERT_TRUE(store.save());
    store.setInt("coins", 2);

    // Taking the right to write away would not stop root; a folder where the draft belongs stops anyone.
    fs::create_directory(folder.path() / "store.new");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(store.save());
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr(file.string()));
    // The value 2 lives only in the memory of the first store, and the file still holds 1.
    EXPECT_EQ(Preferences(file).getInt("coins"), 1);

    fs::remove(folder.path() / "store.new");
    EXPECT_TRUE(store.save());
    EXPECT_EQ(Preferences(file).getInt("coins"), 2);
}

TEST_F(PreferencesTest, AKillDuringSavesLeavesAWholeRecordThatIsNoOlderThanTheLastSave) {
    // Each count has its own letter, for example 27 gives 'b', and the length makes a half-written
    // record show.
    const auto recordFor = [](int count) { return std::string(20000, static_cast<char>('a' + count % 26)); };
    for (int round = 0, lastCount = 0; round < 15; ++round) {
        int saved[2];
        ASSERT_EQ(pipe(saved), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            Preferences store(file);
            for (int count = lastCount + 1;; ++count) {
                store.setInt("count", count);
                store.setString("record", recordFor(count));
                // The count is reported only after its save succeeded, so the parent never hears
                // of a count that is not on disk.
                if (!store.save() || write(saved[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // Without this the parent would hold a writing end itself, and its last read loop would
        // never see the end of the pipe.
        close(saved[1]);
        ASSERT_GT(read(saved[0], &lastCount, sizeof lastCount), 0);
        // The delay grows from 0 to 2380 microseconds over the rounds, so that the kills hit
        // different moments of a save.
        std::this_thread::sleep_for(round * 170us);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(saved[0], &lastCount, sizeof lastCount) > 0) continue;
        close(saved[0]);

        const Preferences store(file);
        // The saver can die between a save and its report, so the file may be newer than the last
        // count, but not older.
        EXPECT_GE(store.getInt("count"), lastCount);
        EXPECT_TRUE(store.getString("record") == recordFor(store.getInt("count")));
    }
    EXPECT_FALSE(fs::exists(folder.path() / "store.damaged"));
}

TEST_F(PreferencesTest, TheEncryptedStoreHidesItsContentAndNoticesEveryChange) {
    SecurePreferences(file, "key").setString("UUID", "secret");
    const std::string sealed = folder.read("store");
    EXPECT_THAT(sealed, Not(HasSubstr("secret")));
    EXPECT_EQ(SecurePreferences(file, "key").getString("UUID"), "secret");

    // The nonce, a letter of the value, and the tag.
    for (const std::size_t place : {std::size_t{0}, sealed.size() - 22, sealed.size() - 1}) {
        std::string changed = sealed;
        changed[place] ^= 1;
        // In a fresh folder no last good file can stand in for the changed one.
        const TempFolder other;
        EXPECT_FALSE(SecurePreferences(other.write("store", changed), "key").has("UUID")) << place;
    }
    EXPECT_FALSE(SecurePreferences(file, "another key").has("UUID"));
    EXPECT_EQ(folder.read("store.damaged"), sealed);
}

TEST_F(PreferencesTest, WithoutAConfiguredKeyTheInstallationKeepsItsOwn) {
    // The second run reads what the first wrote, which works only if both engines use the same
    // key.
    for (const int run : {1, 2}) {
        Engine engine;
        engine.get<Settings>().folder = folder.path();
        auto& store = engine.get<SecurePreferences>();
        EXPECT_EQ(store.getInt("runs"), run - 1);
        store.setInt("runs", run);
    }
    EXPECT_EQ(fs::status(folder.path() / "preferences.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
}  // namespace vantor::test
