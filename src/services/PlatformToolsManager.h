#pragma once

#include <string>
#include <string_view>

namespace vantor {

class Engine;
class Node;

/// What the game knows of the device and of its own build.
class PlatformToolsManager {
public:
    explicit PlatformToolsManager(Engine& engine) : engine_(engine) {}
    static PlatformToolsManager& Instance(Engine& engine);

    void Initialize();
    void ChecDeviceGalaxyfoldable();

    std::string GetAppBuildCode() const;
    std::string GetAppBundleVersion() const;
    std::string GetAppBundleIdentifier() const;
    static std::string GetDeviceModelName() { return {}; }
    /// The network's country, in whatever case the device gives it; empty, "none" or "UN" when unknown.
    std::string GetGDPRCoumtryCode() const;
    /// Stores it in `gdprCountryCode`.
    void GetGDPRCountryCode();
    /// The device's locale, such as "zh_CN"; empty when unknown.
    static std::string GetCurrentLanguage(Engine& engine);
    /// A new random one on each call, in upper case.
    std::string GetDeviceUUID() const;
    /// An app counts as installed when the desktop has a launcher of that name.
    bool IsAppInstalled(std::string_view bundleID) const;

    /// Opens the maker's page in the store.
    void OpenMoregame() const;
    bool canOpenMoregame() const;
    /// The clipboard takes only the text.
    void shareText(std::string_view title, std::string_view text) const;
    /// Leaves the picture in the data folder, as "ShareImage.png".
    void shareImageWithText(std::string_view title, std::string_view text, std::string_view png) const;

    /// Enables every screen anchor in the subtree.
    static void ResetUiAnchors(Node& root);

    std::string clientVersion;
    std::string clientVersionCode;
    /// The screen has a notch.
    bool isiPhoneXDevice = false;
    std::string gdprCountryCode = "none";
    bool isGDPRCountry = false;
    /// The screen may change its size.
    bool isGalaxyfoldable = false;

private:
    Engine& engine_;
};

}  // namespace vantor
