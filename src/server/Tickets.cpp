/*
 * Keeps random tickets with their holders' names under one mutex, from `issue` until `redeem` or a
 * sweep removes them.
 */
#include "server/Tickets.h"

#include "server/Secrets.h"

namespace vantor::server {

std::string Tickets::issue(std::string playerName, Time now) {
    std::string ticket = randomToken();
    const std::scoped_lock lock(mutex_);
    // Sweeping at most once per lifetime spares most calls the walk over the map.
    if (now >= nextSweep_) {
        std::erase_if(holders_, [now](const auto& entry) { return now >= entry.second.expiry; });
        nextSweep_ = now + lifetime;
    }
    holders_[ticket] = {std::move(playerName), now + lifetime};
    return ticket;
}

std::optional<std::string> Tickets::redeem(const std::string& ticket, Time now) {
    const std::scoped_lock lock(mutex_);
    // Taken out before the expiry check, so a late attempt uses the ticket up too.
    const auto entry = holders_.extract(ticket);
    if (!entry || now >= entry.mapped().expiry) return std::nullopt;
    return entry.mapped().name;
}

}  // namespace vantor::server
