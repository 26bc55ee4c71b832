/*
 * Drives whole games with a folder of made-up ad pictures and checks when interstitials and
 * banners show, what they hold up and where they lie. The interstitial tests bring the player's
 * record into some state, send a request to MgrAdmob and close the ad, whose callback then lets
 * the game go on. The banner tests walk through screens and dialogs and measure what is drawn. The
 * ads folder has to be in the settings before a test starts the game, so the constructor puts it
 * there.
 */
#include "../play/Player.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchBox.h"
#include "services/MgrAdmob.h"
#include "support/PlainPng.h"

namespace vantor::test {
namespace {

struct AdGame : Player {
    explicit AdGame(bool hasAds = true, DeviceKind device = DeviceKind::Desktop, int width = 1280)
        : Player({.device = device, .width = width}) {
        useCorridors(70);
        folder.write("ads/any.png", plainPng());
        // The picture is written either way; a game without ads differs only in that its settings
        // name no folder.
        if (hasAds) settings().ads = folder.path() / "ads";
    }

    MgrAdmob& ads() { return get<MgrAdmob>(); }
    bool showsAd(std::string_view name = "Interstitial") {
        const Node* ad = findNode(name);
        return ad && ad->isActive();
    }
    // With the review done, each plain request from highest stage 50 on shows an ad, so 60 makes
    // ads certain for tests about what an ad does.
    void becomeVeteran() {
        lobby();
        record().doneAppReview();
        record().setLastClearStageIndex(60);
    }

    /// Gives 'A' if the request showed an ad, and checks that its callback runs once, when no ad is left.
    char outcomeOf(const std::function<void(MgrAdmob::OnClose)>& request) {
        // The callback writes to this local, so it has to run before outcomeOf returns: at once
        // without an ad, or on the click that closes one.
        int calls = 0;
        request([&] { ++calls; });
        frames(2);
        const bool isShown = showsAd();
        EXPECT_EQ(ads().isInterstitialActive(), isShown);
        if (isShown) {
            EXPECT_EQ(calls, 0);
            click("button_closeAd");
        }
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(ads().isInterstitialActive() || showsAd());
        return isShown ? 'A' : '-';
    }
};

// Plain requests are counted and a forced one leaves the count alone. At stage 49 two plain ones
// bring it to 2, the forced one shows its ad, the next plain one makes 3, shows an ad and resets
// it, and the last leaves 1. Below stage 10 the count runs on without an ad, from 50 each request
// shows one, and without a review or ads even a forced one shows nothing.
TEST(Ads, InterstitialsKeepToTheirPace) {
    const struct {
        bool hasAds, hasReview;
        int highestStage;
        /// 'f' is a forced request.
        std::string requests, outcomes;
        int countAfter;
    } cases[] = {
        {true, true, 9, "....", "----", 4},    {true, true, 10, "......", "--A--A", 0},
        {true, true, 49, "..f..", "--AA-", 1}, {true, true, 50, "...", "AAA", 0},
        {true, true, 0, "f", "A", 0},          {true, false, 60, "...f", "----", 0},
        {false, true, 60, "...f", "----", 0},
    };
    for (const auto& each : cases) {
        AdGame game(each.hasAds);
        game.lobby();
        if (each.hasReview) game.record().doneAppReview();
        game.record().setLastClearStageIndex(each.highestStage);
        std::string outcomes;
        for (const char kind : each.requests) {
            outcomes +=
                game.outcomeOf([&](auto done) { game.ads().showInterstitial(0s, kind == 'f', done); });
        }
        EXPECT_EQ(outcomes, each.outcomes) << "at stage " << each.highestStage;
        EXPECT_EQ(game.ads().addGameClearCount, each.countAfter) << "at stage " << each.highestStage;
    }
}

// No review is done and no stage is cleared here, which would bar a normal interstitial. Draws
// from 1 to 99 decide instead: 30 still shows an ad and 31 does not.
TEST(Ads, AfterAMatchChanceAloneDecides) {
    for (const auto& [hasAds, draw, outcome] :
         {std::tuple{true, 1, 'A'}, {true, 30, 'A'}, {true, 31, '-'}, {false, 30, '-'}}) {
        AdGame game(hasAds);
        game.lobby();
        // Tries seeds until the first draw is the wanted one. The engine then gets a new generator
        // with that seed, because the one tried has already used up its first number.
        std::uint64_t seed = 0;
        while (1 + Random(seed).below(99) != draw) ++seed;
        game.engine().random() = Random(seed);
        EXPECT_EQ(game.outcomeOf([&](auto done) { game.ads().EndMultiPlayShowInterstitial(done); }), outcome);
    }
}

// Without ads the callbacks run by themselves within a few frames. Both requests come before the
// next frame, so the first callback is still pending when it is replaced.
TEST(Ads, ALaterRequestReplacesThePendingCallback) {
    AdGame game(false);
    game.lobby();
    std::string calls;
    game.ads().showInterstitial(0s, false, [&] { calls += "first"; });
    game.ads().showInterstitial(0s, false, [&] { calls += "second"; });
    game.frames(3);
    EXPECT_EQ(calls, "second");
}

TEST(Ads, AnInterstitialHoldsPlayAndTakesThePointerAndTheBackKey) {
    AdGame game;
    game.becomeVeteran();
    game.run("play 2\nwait 0.2\nkey press escape\nclick button_retry\nframes 3");
    ASSERT_TRUE(game.showsAd());
    // The ball must stay exactly here through a tap on the item button under the ad and a second
    // of waiting.
    const BallState held = game.ball();
    game.tap(game.pixelsOf("RightAnchor/button_item_0"));
    game.wait(1s);
    EXPECT_TRUE(game.ball() == held);

    // The back key closes the ad and goes no further: it opens no pause dialog, and the ball moves
    // again.
    game.run("key press escape\nwait 0.2");
    EXPECT_FALSE(game.showsAd());
    EXPECT_THAT(game.state().dialogs, IsEmpty());
    EXPECT_FALSE(game.ball() == held);

    // The way to the lobby waits as well, so the screen is still the play screen a second after
    // the click.
    game.run("key press escape\nclick button_menu\nwait 1");
    EXPECT_EQ(game.state().screen, "MainGamePlay");
    game.run("click button_closeAd\nwait 0.6");
    EXPECT_EQ(game.state().screen, "MainLobby");
    EXPECT_FALSE(game.state().loading);
}

TEST(Ads, TheNextStageWaitsForTheAd) {
    AdGame game;
    game.becomeVeteran();
    // Stages are numbered from 1 and indexed from 0, so stage 2 has index 1, and the index moves
    // to 2 only once the ad is closed.
    game.play(2);
    ASSERT_TRUE(game.runToTheClear());
    game.leaveClearDialog("button_next");
    EXPECT_EQ(game.record().getCurrentStageIndex(), 1);
    game.leaveClearDialog("button_closeAd");
    EXPECT_EQ(game.record().getCurrentStageIndex(), 2);
    EXPECT_FALSE(game.showsAd());
}

TEST(Ads, BannersFollowTheScreensWithTheirOwnPictures) {
    AdGame game(true, DeviceKind::Phone);
    // A file that is no picture must be passed over; the width of 64 checked below shows that the
    // banner took top.png.
    game.folder.write("ads/top-broken.png", "no picture");
    game.folder.write("ads/top.png", plainPng(64, 10));
    const auto leftWidth = [&] {
        return game.showsAd("LeftBanner") ? game.findNode("LeftBanner")->at<Image>().bounds().size().x : 0;
    };
    game.run("lobby\nclick button_gameCenter");
    EXPECT_TRUE(game.showsAd("RightBanner"));
    // A banner gives way to a dialog above its screen and returns when the dialog closes. The
    // second back key closes the panel itself, and the banner goes with it.
    game.root().ShowAlert("");
    game.frames(2);
    EXPECT_FALSE(game.showsAd("RightBanner"));
    game.run("key press escape\nframes 2");
    EXPECT_TRUE(game.showsAd("RightBanner"));
    game.press(Key::Escape);
    EXPECT_FALSE(game.showsAd("RightBanner"));

    game.run("click button_gameCenter\nplay 2\nframes 2");
    EXPECT_FALSE(game.showsAd("RightBanner"));
    EXPECT_EQ(leftWidth(), 320);
    EXPECT_EQ(game.findNode("LeftBanner")->at<Image>().picture->width(), 64);
    game.record().setItemCount(0, 1);
    game.clickItem(0);
    game.tap({100, 30});
    EXPECT_EQ(game.state().playState, "PLAY") << "the banner must not cover the cancel button";
    game.press(Key::Escape);
    EXPECT_EQ(leftWidth(), 300);
    game.lobby();
    EXPECT_EQ(leftWidth(), 0);
}

/// Where the node's picture lies, in the view's units.
Rect drawnRect(const Node& node) {
    return node.sceneTransform().apply(drawnWidgetOf(node)->bounds());
}

struct SideAdGame : AdGame {
    explicit SideAdGame(DeviceKind device, int width) : AdGame(true, device, width) {
        folder.write("ads/side.png", plainPng(300, 320));
    }

    std::vector<Rect> sideBanners() {
        std::vector<Rect> banners;
        for (const std::string& path : tree()) {
            if (path.ends_with("Banner")) banners.push_back(drawnRect(*findNode(path)));
        }
        return banners;
    }

    /// Once the dialog has grown to its size.
    void expectClearOf(const std::string& dialog) {
        wait(0.5s);
        const Rect box = drawnRect(*findNode(dialog + "/contents/box"));
        // With no banner on the screen this passes, so the check for the pause counts the banners
        // itself.
        for (const Rect banner : sideBanners()) {
            EXPECT_TRUE(banner.intersected(box).isEmpty()) << dialog << " at " << engine().screen().width;
        }
    }

    /// From 16:9 on it has its full size; on a narrower screen, its shape and at least half of it.
    void expectTheBannerBesidePause() {
        expectClearOf("FrameModalGamePause");
        const std::vector<Rect> banners = sideBanners();
        const int width = engine().screen().width;
        ASSERT_EQ(banners.size(), 1u) << width;
        const Vec2 size = banners[0].size();
        // The views are 720 high, so 1280 is 16:9. Below that the banner may shrink to 150 by 160,
        // which is half of 300 by 320 in the same shape.
        if (width >= 1280) {
            EXPECT_EQ(size, Vec2(300, 320));
        }
        EXPECT_NEAR(size.y / size.x, 320.0f / 300, 1e-3f) << width;
        EXPECT_GE(size.x, 150) << width;
    }
};

TEST(Ads, SideBannersKeepClearOfTheDialogsOverPlay) {
    for (const int width : {960, 1080, 1280, 1440, 1600}) {
        SideAdGame game(DeviceKind::Desktop, width);
        game.play(2);
        game.press(Key::Escape);
        game.expectTheBannerBesidePause();

        game.run("key press escape\nclick button_skip");
        game.expectClearOf("FrameModalAlert");
        game.press(Key::Escape);
        // These two are attached directly instead of being reached through play, and each is
        // detached before the next, so that only one is measured at a time.
        for (const FRAME_NAME dialog : {FRAME_NAME::ModalGameMultiResult, FRAME_NAME::ModalGameAlert}) {
            game.expectClearOf(game.root().AttachFrame(dialog)->node().name());
            game.root().DetachFrame(dialog);
        }
        ASSERT_TRUE(game.runToTheClear());
        game.expectClearOf("FrameModalGameClear");
    }
}

TEST(Ads, TheBannerBesideThePauseFollowsAFoldablesWindow) {
    SideAdGame game(DeviceKind::Foldable, 1600);
    game.play(2);
    game.press(Key::Escape);
    // The pause stays open throughout, so the banner has to grow back to full size at 1280 after
    // 960, and shrink again at 1024.
    for (const int width : {960, 1280, 1024}) {
        game.resize(width, 720);
        game.expectTheBannerBesidePause();
    }
}

}  // namespace
}  // namespace vantor::test
