/*
 * Keeps one row of waiting coins per player, which grants add to and a claim deletes. Both sides
 * find it through playerKey(), so they must normalize the id alike.
 */
#include "server/Rewards.h"

#include <stdexcept>

#include "common/MapProtocol.h"
#include "server/Database.h"
#include "server/Secrets.h"
#include "server/WebServer.h"

namespace vantor::server {
namespace {

/// The id is read off the player's screen and typed in by hand, in either case.
std::string playerKey(std::string_view supportId) {
    return digest(toUpper(trim(supportId)));
}

}  // namespace

void grantReward(Database& database, std::string_view supportId, int coins) {
    database.write([&](Connection& db) {
        const auto total = db.integer(
            "INSERT INTO rewards VALUES (?1, ?2) ON CONFLICT DO UPDATE SET coins = coins + ?2 RETURNING "
            "coins",
            {playerKey(supportId), coins});
        // Throwing inside the transaction is what undoes the addition above.
        if (total > maxUnclaimedCoins) throw std::runtime_error("too many coins are waiting for this player");
    });
}

void serveRewards(WebServer& web, Database& database) {
    web.route(Method::Post, std::string(protocol::rewardPath), [&database](const Request& request) {
        std::optional<std::int64_t> coins;
        database.write([&](Connection& db) {
            // Reading and deleting are one statement, so of two claims at once only one gets the
            // coins. Without a row the answer is 0.
            coins = db.integer("DELETE FROM rewards WHERE player = ? RETURNING coins",
                               {playerKey(request.field("idx"))});
        });
        return Reply{std::to_string(coins.value_or(0)), "text/plain"};
    });
}

}  // namespace vantor::server
