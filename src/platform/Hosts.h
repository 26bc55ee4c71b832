#pragma once

#include <functional>
#include <string>

#include "platform/Settings.h"

namespace vantor {

/// Where the game's servers are: `engine.get<Hosts>()`. Each answer is scheme, host and port, without a slash
/// at the end. Asking may start the embedded server, so ask only to send a request.
class Hosts {
public:
    /// `embedded` starts the server inside the game, if it has not yet, and gives its address.
    Hosts(const Settings& settings, std::function<std::string()> embedded)
        : settings_(settings), embedded_(std::move(embedded)) {}

    /// Maps, accounts and matches.
    std::string server() const { return settings_.server.empty() ? embedded_() : settings_.server; }
    std::string rewards() const { return orServer(settings_.rewardServer); }
    std::string consent() const { return orServer(settings_.consentServer); }
    std::string promotion() const { return orServer(settings_.promotionHost); }
    /// False when only the embedded server could be asked, and it has no files. It need not start for that.
    bool mayPromote() const {
        std::error_code unknown;
        return !settings_.promotionHost.empty() || !settings_.server.empty() ||
               std::filesystem::exists(settings_.folder / "moregame", unknown);
    }
    std::string crossPromotion() const { return orServer(settings_.crossPromotionHost); }
    std::string sibling() const { return orServer(settings_.siblingServer); }

private:
    std::string orServer(const std::string& host) const { return host.empty() ? server() : host; }

    const Settings& settings_;
    std::function<std::string()> embedded_;
};

}  // namespace vantor
