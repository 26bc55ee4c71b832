#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/Ads.h"
#include "shell/GameComponent.h"

namespace vantor {

/// The ids of the ad units: `engine.get<ADMOB>()`.
struct ADMOB {
    explicit ADMOB(Engine& engine);

    std::string ANDROID_FRONT;
    std::string ANDROID_MIDDLE;
    std::string ANDROID_BANNER;
    /// Kept for another platform.
    std::string IOS_FRONT, IOS_MIDDLE, IOS_BANNER;
};

/// Keeps three banners and one interstitial ready, and decides when the interstitial is due.
class MgrAdmob : public GameComponent {
public:
    /// May be empty. It runs when the ad closes, or without delay when none is shown.
    using OnClose = std::function<void()>;

    static MgrAdmob& instance(Engine& engine);

    /// The requests counted since the last interstitial that was not forced.
    int addGameClearCount = 0;
    bool absoluteShow = false;

    /// Comes before all else.
    void Initialize();

    // A banner counts as active from its showing on, even if it has nothing to show.

    void showBannerTop() { top_.setActive(true); }
    void hideBannerTop() { top_.setActive(false); }
    void showBannerLeft() { left_.setActive(true); }
    void hideBannerLeft() { left_.setActive(false); }
    void showBannerRight() { right_.setActive(true); }
    void hideBannerRight() { right_.setActive(false); }
    /// Keeps the left banner within that much of the view from its corner, shrinking it where needed.
    void fitBannerLeft(Vec2 room) {
        if (left_.view) left_.view->fitWithin(room);
    }
    bool isBannerTopActive() const { return top_.isActive; }
    bool isBannerRightActive() const { return right_.isActive; }
    /// These two replace the banner with a new, hidden one.
    void DestroyBannerLeft();
    void DestroyBannerRight();
    /// In pixels.
    int CalculateBannerHeight(float dotsPerInch) const;

    /// No ad comes before the player has answered the request for a review. An earlier request that is not
    /// finished loses its callback.
    void showInterstitial(Seconds delay = {}, bool forceView = false, OnClose onCloseAds = {});
    /// Leaves it to chance alone.
    void EndMultiPlayShowInterstitial(OnClose onCloseAds);
    bool isInterstitialActive() const { return m_isInterstitialActive; }

private:
    struct BannerSlot {
        std::optional<Banner> view;
        bool isActive = false;

        void setActive(bool active);
    };

    void requestBanner(BannerSlot& slot, BannerDef def);
    void requestInterstitial();
    Routine showAfter(Seconds delay, bool forceView);
    /// Counts the request.
    bool isDue();
    /// Shows the ad with that handler for its close, or else runs `pending` at once.
    void finishRequest(bool showsAd, OnClose& pending, void (MgrAdmob::*onClosed)());
    void handleAdClosed() { requestInterstitial(); }
    void OnAdOpened() { m_isInterstitialActive = true; }
    void OnAdClosed();
    void OnEndMultiPlayAdClosed();

    BannerSlot top_;
    BannerSlot left_;
    BannerSlot right_;
    std::optional<Interstitial> interstitialView;
    bool m_isInterstitialActive = false;
    OnClose endShowInterstitialClose;
    OnClose endMultiPlayShowInterstitialClose;
};

}  // namespace vantor
