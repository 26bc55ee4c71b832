/*
 * Shows banners in the top corners and full-screen ads between games. Both kinds of interstitial
 * request share one view and end in finishRequest, which either shows the ad or runs the caller's
 * callback at once. The caller can therefore go on with the game in its callback, whether or not
 * an ad appeared.
 */
#include "services/MgrAdmob.h"

#include <cmath>

#include "engine/Engine.h"
#include "platform/Settings.h"
#include "services/PlatformToolsManager.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

using enum BannerDef::Corner;

constexpr Vec2 topBannerSize{320, 50};
constexpr Vec2 sideBannerSize{300, 320};
/// Over the play screen, but under the bar for placing an item, whose cancel button lies in that corner.
constexpr int topBannerDepth = 1;
constexpr float notchOffset = 40;

/// By the highest stage index cleared: at first no ads, then one for every few requests, at last one for
/// each.
constexpr int firstStageWithAds = 10;
constexpr int requestsPerAd = 3;
constexpr int firstStageWithEveryAd = 50;

/// After a match, this many of that many draws show an ad.
constexpr int matchDrawsWithAd = 30;
constexpr int matchDraws = 99;

// Empties the field before the call. A callback may then store a new one in the same field without
// losing it, and a second close event runs nothing.
void runOnce(MgrAdmob::OnClose& pending) {
    if (const auto callback = std::exchange(pending, nullptr)) callback();
}

}  // namespace

ADMOB::ADMOB(Engine& engine)
    : ANDROID_FRONT(engine.get<Settings>().interstitialAdUnit),
      ANDROID_MIDDLE(engine.get<Settings>().sideAdUnit),
      ANDROID_BANNER(engine.get<Settings>().topAdUnit) {}

MgrAdmob& MgrAdmob::instance(Engine& engine) {
    return engine.get<MgrAdmob>();
}

void MgrAdmob::Initialize() {
    requestBanner(top_, {engine().get<ADMOB>().ANDROID_BANNER, topBannerSize, TopLeft, {}, topBannerDepth});
    DestroyBannerLeft();
    DestroyBannerRight();
    // Has to happen before an interstitial is asked for, since showAfter and
    // EndMultiPlayShowInterstitial use the view without checking that it exists.
    requestInterstitial();
}

// Banners

void MgrAdmob::BannerSlot::setActive(bool active) {
    isActive = active;
    // The slot has no view until its first requestBanner, and then only the flag changes.
    if (view) active ? view->show() : view->hide();
}

void MgrAdmob::requestBanner(BannerSlot& slot, BannerDef def) {
    // Moves the banner inwards, by +40 from the left corner and by -40 from the right one, and
    // replaces any offset that the caller gave.
    if (platformTools().isiPhoneXDevice) def.offset.x = def.corner == TopLeft ? notchOffset : -notchOffset;
    slot.setActive(false);
    slot.view.emplace(engine(), std::move(def));
}

// Hides the current banner and puts a newly requested one in its place, which is why Initialize
// can use it to fill the slot the first time.
void MgrAdmob::DestroyBannerLeft() {
    requestBanner(left_, {engine().get<ADMOB>().ANDROID_MIDDLE, sideBannerSize, TopLeft});
}

void MgrAdmob::DestroyBannerRight() {
    requestBanner(right_, {engine().get<ADMOB>().ANDROID_MIDDLE, sideBannerSize, TopRight});
}

// At 420 dots per inch the density is 2.625, rounded to 3. A screen 2400 high exceeds 720 * 3 =
// 2160, so the result is 3 * 90 = 270.
int MgrAdmob::CalculateBannerHeight(float dotsPerInch) const {
    const int density = toInt(std::round(dotsPerInch / 160));
    const int height = engine().screen().height;
    return density * (height > 720 * density ? 90 : height > 400 * density ? 50 : 32);
}

// Interstitials

void MgrAdmob::requestInterstitial() {
    interstitialView.emplace(engine(), engine().get<ADMOB>().ANDROID_FRONT);
    interstitialView->onClosed([this] { handleAdClosed(); });
}

void MgrAdmob::showInterstitial(Seconds delay, bool forceView, OnClose onCloseAds) {
    endShowInterstitialClose = std::move(onCloseAds);
    start(showAfter(delay, forceView));
}

Routine MgrAdmob::showAfter(Seconds delay, bool forceView) {
    co_await gameTime(delay);
    const bool mayShow = interstitialView->isLoaded() && userData().hasAppReview();
    // isDue is evaluated last because it counts the request. One that is forced, or that finds no
    // loaded ad, leaves the count as it was.
    finishRequest(mayShow && (forceView || isDue()), endShowInterstitialClose, &MgrAdmob::OnAdClosed);
}

// With a highest index of 20 and a count of 0, two calls return false and the third returns true
// and resets the count. Calls below index 10 are counted too, so the first call at 10 may already
// be due.
bool MgrAdmob::isDue() {
    ++addGameClearCount;
    const int highest = userData().getLastClearStageIndex();
    if (highest < firstStageWithAds) return false;
    if (addGameClearCount < requestsPerAd && highest < firstStageWithEveryAd) return false;
    addGameClearCount = 0;
    absoluteShow = false;
    return true;
}

void MgrAdmob::EndMultiPlayShowInterstitial(OnClose onCloseAds) {
    endMultiPlayShowInterstitialClose = std::move(onCloseAds);
    // Draws run from 1 to 99, and 30 of them pass the test below, about 30 percent.
    const int draw = 1 + engine().random().below(matchDraws);
    finishRequest(draw <= matchDrawsWithAd && interstitialView->isLoaded(), endMultiPlayShowInterstitialClose,
                  &MgrAdmob::OnEndMultiPlayAdClosed);
}

// `pending` refers to the field itself, so that runOnce can empty it. `onClosed` has to be the
// handler that runs the same field once the ad closes.
void MgrAdmob::finishRequest(bool showsAd, OnClose& pending, void (MgrAdmob::*onClosed)()) {
    if (!showsAd) return runOnce(pending);
    interstitialView->show();
    OnAdOpened();
    interstitialView->onClosed(std::bind_front(onClosed, this));
}

void MgrAdmob::OnAdClosed() {
    // Cleared before the callback, which may already ask whether an ad is showing.
    m_isInterstitialActive = false;
    runOnce(endShowInterstitialClose);
}

void MgrAdmob::OnEndMultiPlayAdClosed() {
    m_isInterstitialActive = false;
    runOnce(endMultiPlayShowInterstitialClose);
}

}  // namespace vantor
