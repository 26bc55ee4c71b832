/*
 * Checks, through a running Game, how MgrNative and its neighbours turn a locale into a language,
 * keep the player's ids and use the store links. The tests change settings or stored preferences,
 * let the services act, and then read UserData, the screen or the opened links.
 */
#include "platform/SecurePreferences.h"
#include "services/MgrNative.h"
#include "services/PlatformToolsManager.h"
#include "shell/UserData.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

TEST(Native, PicksTheLanguageByTheStartOfTheLocale) {
    // The language code alone does not decide: "in_ID" gives id but "in" gives en, and "zh"
    // without a region gives zh_tw, as zh_HK does.
    const std::pair<std::string, std::string> cases[] = {
        {"ko_KR", "ko"}, {"zh-CN", "zh_cn"}, {"zh_CN_#Hans", "zh_cn"}, {"zh_HK", "zh_tw"}, {"zh", "zh_tw"},
        {"in_ID", "id"}, {"in", "en"},       {"hi_IN", "hi"},          {"nl_NL", "en"},    {"", "en"},
    };
    Game game;
    for (const auto& [locale, language] : cases) {
        game.get<Settings>().locale = locale;
        game.get<MgrNative>().SetLanguage();
        EXPECT_EQ(game.get<UserData>().mLanguage, language) << locale;
    }
}

TEST(Native, KeepsTheIdsAsAPair) {
    Game game;
    game.lobby();
    const std::string id = game.get<UserData>().UUID;
    EXPECT_THAT(id, testing::MatchesRegex("[0-9A-F]{8}(-[0-9A-F]{4}){3}-" + game.get<UserData>().CSUUID));
    EXPECT_EQ(id.size(), 36);
    game.restart();
    EXPECT_EQ(game.get<UserData>().UUID, id);

    // Only CSUUID is removed, yet the whole UUID must change. Its last 12 of 36 characters, from
    // index 24, are the CSUUID.
    game.get<SecurePreferences>().remove("CSUUID");
    game.restart();
    EXPECT_NE(game.get<UserData>().UUID, id);
    EXPECT_EQ(game.get<UserData>().UUID.substr(24), game.get<UserData>().CSUUID);
}

TEST(Native, SharesAndOpensTheStoreOnlyWhenThereIsOne) {
    Game game;
    const auto useStore = [&] {
        game.get<MgrNative>().showShareVia();
        game.get<PlatformToolsManager>().OpenMoregame();
    };
    useStore();
    EXPECT_FALSE(game.get<MgrNative>().canShare());
    EXPECT_FALSE(game.engine().screen().textToCopy);

    game.get<Settings>().store = "https://store.test";
    game.get<Settings>().developerPage = "https://store.test/maker";
    useStore();
    EXPECT_EQ(game.engine().screen().textToCopy,
              "https://store.test/store/apps/details?id=org.example.vantor");
    // This list also covers the first call: a link opened without a store would show up here as a
    // second element.
    EXPECT_THAT(game.openedLinks, testing::ElementsAre("https://store.test/maker"));
}

}  // namespace
}  // namespace vantor::test
