#pragma once

#include <string_view>

namespace vantor::server {

class Database;
class WebServer;

inline constexpr int maxUnclaimedCoins = 1'000'000'000;

/// Adds coins to what the player with this support id may claim. Throws `std::runtime_error`, and changes
/// nothing, when that would be more than `maxUnclaimedCoins`.
void grantReward(Database& database, std::string_view supportId, int coins);

/// The reward request: answers with the coins that wait for the player, who can claim them only once.
void serveRewards(WebServer& web, Database& database);

}  // namespace vantor::server
