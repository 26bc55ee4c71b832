#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Settings.h"

namespace vantor {

class Engine;

/// The machine that the game runs on, as the settings describe it: `engine.get<Device>()`.
class Device {
public:
    explicit Device(Engine& engine);

    DeviceKind kind() const { return settings_.device; }
    bool isDesktop() const { return kind() == DeviceKind::Desktop; }
    /// Such as "zh_CN"; empty when unknown.
    const std::string& locale() const { return settings_.locale; }
    /// The network's country, such as "kr" or "KR", as it was given; empty, "none" or "UN" when unknown.
    const std::string& country() const { return settings_.country; }

    /// A folder may not exist yet; `replaceFile` makes it.
    std::filesystem::path dataFolder() const { return settings_.folder / "data"; }
    std::filesystem::path cacheFolder() const { return settings_.folder / "cache"; }
    /// "stageData", beside the data folder: the override files and the editor's maps.
    std::filesystem::path stageDataFolder() const { return settings_.folder / "stageData"; }

    /// The game's version, such as "1.2.3", and as a number that grows with it.
    static std::string appVersion();
    static int appBuildCode();
    /// The desktop has a launcher for the app with that id.
    static bool hasApp(std::string_view id);

    /// The server runs on this machine, or some network is up.
    bool isNetworkReachable() const;

    /// The "market://" link to an app's page in the store.
    static std::string storeLink(std::string_view appId);
    /// The web page of a link: an http or https link itself, for a "market://" link its page in the
    /// configured store, and for anything else the empty text.
    std::string webPageOf(std::string_view link) const;
    /// The button of a link that cannot be opened is drawn disabled.
    bool canOpen(std::string_view link) const { return !webPageOf(link).empty(); }
    /// Shows the link's web page, if it has one, in the browser.
    void open(std::string_view link) const;

    /// Puts the text on the clipboard.
    void share(std::string_view text) const;

    /// What `open` hands the page to: at first the system's browser.
    std::function<void(const std::string& url)> browser;

private:
    Engine& engine_;
    const Settings& settings_;
};

}  // namespace vantor
