#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace vantor::server {

/// Proof, for the rooms, that a player has just signed in. Safe on any thread.
class Tickets {
public:
    using Time = std::chrono::steady_clock::time_point;
    static constexpr std::chrono::seconds lifetime{30};

    std::string issue(std::string playerName, Time now);
    /// The name of the ticket's holder. A ticket works once, and only within its lifetime.
    std::optional<std::string> redeem(const std::string& ticket, Time now);

private:
    struct Holder {
        std::string name;
        Time expiry;
    };

    std::mutex mutex_;
    std::map<std::string, Holder> holders_;
    Time nextSweep_;
};

}  // namespace vantor::server
