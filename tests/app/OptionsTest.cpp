/*
 * Checks how settings come together from the command line and from settings.toml in the data
 * folder, and what is said when either is wrong. The tests go through read(), which points the
 * program at a temporary folder; a test that needs a file writes it there first. Errors have to be
 * a single line that names the culprit.
 */
#include <gmock/gmock.h>

#include "app/Options.h"
#include "support/Paths.h"

namespace vantor::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

struct OptionsTest : testing::Test {
    Settings read(std::vector<std::string> arguments) {
        // Without a data folder of its own, a case would read whatever settings the machine has.
        // Only a case that starts with --data is passed on untouched.
        if (arguments.empty() || arguments.front() != "--data") {
            arguments.insert(arguments.begin(), {"--data", folder.path()});
        }
        return readSettings({.program = "vantor"}, arguments).value();
    }

    TempFolder folder;
};

TEST_F(OptionsTest, TheCommandLineHoldsOverTheFile) {
    folder.write("settings.toml", R"(
        # A comment
        device = "foldable"
        size = "800x600"
        developer = true
        name = "Two Words"
        server = "http://maps.test:7420/"
        leaderboard-ids = ["a", "b", "c"]
    )");
    // The size is the one setting given in both places, so 1920x1080 has to win over 800x600 while
    // all else comes from the file.
    const Settings settings = read({"--size", "1920x1080"});
    EXPECT_EQ(settings.device, DeviceKind::Foldable);
    EXPECT_EQ(std::pair(settings.width, settings.height), std::pair(1920, 1080));
    EXPECT_TRUE(settings.developer);
    EXPECT_EQ(settings.playerName, "Two Words");
    // The slash at the end of the address is dropped.
    EXPECT_EQ(settings.server, "http://maps.test:7420");
    EXPECT_THAT(settings.leaderboardIds, testing::ElementsAre("a", "b", "c"));
}

TEST_F(OptionsTest, TheCountryFollowsTheLocaleUnlessItIsGiven) {
    EXPECT_EQ(read({"--locale", "ko_KR"}).country, "KR");
    // The encoding after the dot is no part of the country.
    EXPECT_EQ(read({"--locale", "de_AT.UTF-8"}).country, "AT");
    EXPECT_EQ(read({"--locale", "ko"}).country, "");
    EXPECT_EQ(read({"--locale", "ko_KR", "--country", "DE"}).country, "DE");
    // An empty country counts as given, so the locale does not fill it in.
    EXPECT_EQ(read({"--locale", "ko_KR", "--country", ""}).country, "");
}

TEST_F(OptionsTest, ABadOptionIsOneLineThatNamesIt) {
    // Each case begins with the option at fault, as the check below looks for the first argument
    // in the message. A bare "--size" lacks its value.
    const std::vector<std::string> cases[] = {
        {"--colour"},          {"--device", "tablet"},       {"--size", "1280"},
        {"--size", "0x0"},     {"--size", "99999x720"},      {"--size"},
        {"--ads", "/nowhere"}, {"--server", "ftp://a.test"}, {"--data", folder.write("file", "")},
    };
    for (const auto& arguments : cases) {
        EXPECT_THAT([&] { read(arguments); }, ThrowsMessage<std::runtime_error>(
                                                  AllOf(HasSubstr(arguments.front()), Not(HasSubstr("\n")))));
    }
}

TEST_F(OptionsTest, ABadFileIsOneLineThatNamesItAndTheSetting) {
    for (const std::string line :
         {"colour = 1", "device = \"tablet\"", "fullscreen = maybe", "data = \"/tmp\"", "store = \"a.test\"",
          "leaderboard-ids = [\"a\"]", "nonsense"}) {
        folder.write("settings.toml", line);
        // Takes the key before the first space, such as "colour". The line "nonsense" has no
        // space, so the whole of it must be named.
        const auto namesBoth = AllOf(HasSubstr("settings.toml"), HasSubstr(line.substr(0, line.find(' '))));
        EXPECT_THAT([&] { read({}); },
                    ThrowsMessage<std::runtime_error>(AllOf(namesBoth, Not(HasSubstr("\n")))));
    }
}

}  // namespace
}  // namespace vantor::test
