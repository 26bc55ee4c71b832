#pragma once

#include <string_view>

namespace vantor {

class Engine;
struct QuarvelGameData;

/// Turns what the device reports into the player's ids, language and country, and opens links.
class MgrNative {
public:
    explicit MgrNative(Engine& engine) : engine_(engine) {}
    static MgrNative& instance(Engine& engine);

    // These fill in `UserData`.

    void SetUUID() const;
    void SetLanguage() const;
    void SetLocale() const;

    bool hasIntentForPackage(const QuarvelGameData& data) const;
    void startIntentForPackage(const QuarvelGameData&) const {}

    /// Opens an http, https or "market://" link, and ignores any other.
    void startBrowser(std::string_view url) const;
    /// False for a link that is not set, whose button is drawn disabled.
    bool canStartBrowser(std::string_view url) const;

    /// Shares the link to the game's page in the store.
    void showShareVia() const;
    bool canShare() const;

private:
    Engine& engine_;
};

}  // namespace vantor
