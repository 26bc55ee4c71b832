#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "common/ServicesProtocol.h"

namespace vantor {

/// A phone or foldable takes the touch branches of the game, with the mouse as the finger.
enum class DeviceKind { Desktop, Phone, Foldable };

/// The options of the command line and the settings file: `engine.get<Settings>()`.
struct Settings {
    /// Holds the settings file, the data folder, the override files and the embedded server's database.
    std::filesystem::path folder;
    DeviceKind device = DeviceKind::Desktop;
    /// Of the window, in pixels.
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    /// Such as "ko_KR"; empty when unknown.
    std::string locale;
    /// Such as "kr" or "KR"; empty, "none" or "UN" when unknown.
    std::string country;
    /// Pictures to show as ads; empty for none.
    std::filesystem::path ads;
    bool developer = false;
    /// Shown to other players; empty for a generated one.
    std::string playerName;

    // Hosts, as scheme, host and port without a slash at the end. `Hosts` stands in for those left empty.

    std::string server;
    std::string rewardServer;
    std::string consentServer;
    std::string promotionHost;
    std::string crossPromotionHost;
    std::string siblingServer;

    // Links. An empty one cannot be opened, and its button is disabled.

    /// The root of the store's web site, which serves "/store/apps/details?id=".
    std::string store;
    std::string developerPage;
    std::string communityPage;
    std::string videoPage;
    /// The root of the support site, which serves "/hc/ko" and "/hc/en-us".
    std::string helpSite;
    /// The e-mail address that players are asked to write to.
    std::string supportAddress = "support@example.org";

    // Ids

    /// Names the game in the store and at the promotion host.
    std::string bundleId = "org.example.vantor";
    /// Names it in a second store.
    std::string appStoreId;
    /// Names it at the reward server.
    std::string gameId = "1001";
    std::string siblingGameId;
    std::string interstitialAdUnit = "interstitial";
    std::string sideAdUnit = "side";
    std::string topAdUnit = "top";
    std::vector<std::string> achievementIds{protocol::achievementIds.begin(), protocol::achievementIds.end()};
    std::vector<std::string> leaderboardIds{protocol::leaderboardIds.begin(), protocol::leaderboardIds.end()};

    // Keys

    /// Locks the encrypted preferences; empty for a random key that is kept in the folder.
    std::string preferencesKey;
    /// The 16 characters that the text cipher starts from.
    std::string cipherVector;
    std::string analyticsAppKey;
    std::string analyticsHashKey;
};

}  // namespace vantor
