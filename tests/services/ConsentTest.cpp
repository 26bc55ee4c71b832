/*
 * Checks who is asked for consent, what each answer leaves on the disk and how the player can
 * change it later. Each test starts a game with a country, stored preferences or a consent server,
 * drives the panels by script and reads the preferences file back. Two flags carry the state from
 * one start to the next: whether the country is one that asks, and whether the player agreed.
 */
#include "app/Options.h"
#include "platform/Preferences.h"
#include "services/GDPRController.h"
#include "support/Game.h"
#include "support/WebHost.h"

namespace vantor::test {
namespace {

// Lies outside the stored values 0 and 1, so a key that was never written can be told from a no.
constexpr int unset = -1;

struct ConsentGame : Game {
    explicit ConsentGame(std::string country) : Game({.country = std::move(country)}) {}

    /// As it stands on the disk.
    int stored(std::string_view key) {
        // Opens the file anew on each call, so a value that the game holds only in memory does not
        // count.
        return Preferences(folder.path() / "data/preferences.json").getInt(key, unset);
    }
    // The panel is looked up only while the Entry scene runs.
    bool isAsking() { return engine().sceneName() == "Entry" && node("panel_intro").active; }
    void openSettingsPanel() { run("lobby\nclick button_option\nwait 0.3\nclick button_gdpr\nwait 0.3"); }
};

// The stored country flag outranks the country: "de" with a stored 0 is not asked. A stored
// refusal is asked about again, an agreement is not. The button shows where the flag is 1, and
// also in "kr" once there is an agreement to take back. An unknown country writes no flag.
TEST(Consent, TheCountryAndTheLastAnswerDecideWhoIsAsked) {
    const struct {
        std::string country, preferences;
        bool isAsked;
        int countryFlag;
        bool hasButton;
    } cases[] = {
        {"DE", "{}", true, 1, true},
        {"no", R"({"isAgreeGDPR": 0})", true, 1, true},
        {"fr", R"({"isAgreeGDPR": 1})", false, 1, true},
        {"kr", "{}", false, 0, false},
        {"kr", R"({"isAgreeGDPR": 1})", false, 0, true},
        {"de", R"({"is_GDPR_EU_Country": 0})", false, 0, false},
        {"UN", "{}", false, unset, false},
        {"", "{}", false, unset, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.country + " " + each.preferences);
        ConsentGame game(each.country);
        // Has to be in place before the first frame, since the game decides from it at the start.
        game.folder.write("data/preferences.json", each.preferences);
        game.wait(5s);
        ASSERT_EQ(game.isAsking(), each.isAsked);
        EXPECT_EQ(game.stored("is_GDPR_EU_Country"), each.countryFlag);
        if (each.isAsked) {
            game.run("click button_agree\nwait 2");
            EXPECT_EQ(game.stored("isAgreeGDPR"), 1);
        }
        ASSERT_EQ(game.state().scene, "Game");
        game.run("lobby\nclick button_option");
        EXPECT_EQ(game.node("button_gdpr").active, each.hasButton);
    }
}

// Had the first start stored 0 for the unknown country, the second would not ask in "DE", as the
// stored flag goes first.
TEST(Consent, AnUnknownCountryOnTheCommandLineIsAskedAboutOnceItIsKnown) {
    for (const std::string unknown : {"UN", "none", ""}) {
        SCOPED_TRACE(unknown);
        ConsentGame game("");
        const auto startIn = [&](const std::string& country) {
            // Goes through the real command line, and names the same data folder both times, so
            // the second start finds what the first one left.
            game.settings() = readSettings({.program = "vantor"}, {"--data", game.folder.path(), "--locale",
                                                                   "en_US", "--country", country})
                                  .value();
        };
        startIn(unknown);
        game.lobby();
        EXPECT_EQ(game.stored("is_GDPR_EU_Country"), unset);
        EXPECT_EQ(game.stored("isAgreeGDPR"), unset);

        game.stop();
        startIn("DE");
        game.wait(5s);
        EXPECT_TRUE(game.isAsking());
        EXPECT_EQ(game.stored("is_GDPR_EU_Country"), 1);
    }
}

TEST(Consent, ARefusalEndsTheAppAndTheQuestionComesAgain) {
    ConsentGame game("de");
    for (const char* refusal : {"click button_disagree", "key press escape"}) {
        game.wait(3s);
        ASSERT_TRUE(game.isAsking());
        game.run(refusal);
        // The result is dropped on purpose: the call takes out the sounds so far, so the next
        // state shows whether the extra back key made one.
        game.state();
        game.run("key press escape\nwait 0.3");
        EXPECT_THAT(game.state().sounds, testing::IsEmpty());
        // The app ends about half a second after the refusal: not yet after 0.3 seconds, but by
        // 0.6. The back key in between neither hurries it nor calls it off.
        EXPECT_FALSE(game.engine().isQuitting());
        game.wait(0.3s);
        EXPECT_TRUE(game.engine().isQuitting());
        EXPECT_EQ(game.stored("isAgreeGDPR"), 0);
        game.stop();
    }
}

TEST(Consent, TheLobbyLetsThePlayerThinkAgain) {
    ConsentGame game("de");
    game.openSettingsPanel();
    game.click("button_learnMore");
    ASSERT_THAT(game.openedLinks, testing::ElementsAre(testing::EndsWith("/GdprServer/aosdesc.html")));
    game.press(Key::Escape);
    EXPECT_FALSE(game.node("panel_setting").active);
    EXPECT_TRUE(game.node("panel_option").active);

    // Disagreeing in the lobby only opens a second question. Backing out of it keeps the stored 1;
    // the 0 is written once button_quit confirms.
    game.run("click button_gdpr\nclick button_disagree\nkey press escape");
    EXPECT_FALSE(game.node("panel_appClose").active || game.node("panel_setting").active);
    EXPECT_EQ(game.stored("isAgreeGDPR"), 1);

    // A back key in the last half second must not take the withdrawal back.
    game.run("click button_gdpr\nclick button_disagree\nclick button_quit\nkey press escape\nwait 1");
    EXPECT_TRUE(game.engine().isQuitting());
    EXPECT_EQ(game.stored("isAgreeGDPR"), 0);
}

// An error status counts as a yes even when the body says "N", so a failing server leads to the
// question.
TEST(Consent, OnlyAClearNoFromTheServerSparesTheQuestion) {
    const struct {
        int status;
        std::string body;
        bool isAsked;
    } cases[] = {{200, "Y", true}, {200, "N", false}, {500, "N", true}};
    for (const auto& each : cases) {
        // Declared before the game, so it is still there when the game is destroyed.
        WebHost host;
        host.Get("/GdprServer/euip.aspx", [&](const auto&, httplib::Response& response) {
            response.status = each.status;
            response.body = each.body;
        });
        ConsentGame game("");
        game.settings().consentServer = host.url();
        game.lobby();
        // Game time stands still from here, so the answer has to open the panel without help from
        // the clock.
        game.engine().clock().setTimeScale(0);
        auto& consent = game.findNode("consent")->at<GDPRController>();
        consent.start(consent.CheckEUWebServer());
        game.settle();
        EXPECT_EQ(game.node("panel_setting").active, each.isAsked) << each.status << each.body;
        // The flag is an int and compares with the bool as 1 or 0; unset would fail in both cases.
        EXPECT_EQ(game.stored("is_GDPR_EU_Country"), each.isAsked);
    }
}

// The same script must end with the same ball, so passing the questions may not use up any time of
// play.
TEST(Consent, AScriptPlaysTheSameWhereTermsAndConsentAreAsked) {
    const std::string script = "play 2\nkey down right\nwait 2";
    Game plain;
    Game asked({.locale = "ko_KR", .country = "de"});
    plain.run(script);
    asked.run(script);
    EXPECT_TRUE(asked.ball() == plain.ball());
}

}  // namespace
}  // namespace vantor::test
