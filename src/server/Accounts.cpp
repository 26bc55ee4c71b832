/*
 * Answers the web requests about players: signing in, achievements, scores, leaderboards and
 * tickets for the room port. A player is known by a secret sent with each request, and the players
 * table is searched by its digest. Signing in creates or renames the player's row; the other
 * endpoints go through one wrapper that finds the player first and refuses the request if there is
 * none. Reports keep only the best value, so sending one twice or out of order does no harm.
 */
#include "server/Accounts.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "common/ServicesProtocol.h"
#include "common/Text.h"
#include "server/Database.h"
#include "server/Secrets.h"
#include "server/Tickets.h"
#include "server/WebServer.h"

namespace vantor::server {
namespace {

using nlohmann::json;

// A row of the players table. The id ties achievements and scores to the player, since names may
// repeat.
struct Player {
    std::int64_t id = 0;
    std::string name;
};

/// The same player always gets the same name.
std::string generatedName(std::string_view secretDigest) {
    constexpr std::array moods = {"Swift", "Brave", "Lucky", "Merry", "Calm", "Bold", "Tiny", "Sunny"};
    constexpr std::array bodies = {"Comet", "Moon", "Nova", "Star", "Meteor", "Orbit", "Spark", "Pebble"};
    // Eight hexadecimal digits fit an unsigned long. For "0000ffff" the number is 65535, so words
    // is 65: mood 65 % 8 = 1, body 65 / 8 % 8 = 0 and the rest 535 give "BraveComet535".
    const auto number = std::stoul(std::string(secretDigest.substr(0, 8)), nullptr, 16);
    const auto words = number / 1000;
    return fmt::format("{}{}{}", moods.at(words % moods.size()),
                       bodies.at(words / moods.size() % bodies.size()), number % 1000);
}

/// Other players see the name, so it is cut to length and keeps only what draws as one plain line.
std::string plainName(std::string_view wanted) {
    // Decoded first, so that the cut below counts characters rather than bytes and cannot split
    // one.
    std::u32string characters = decodeUtf8(trim(wanted));
    std::erase_if(characters, [](char32_t c) { return !isLetterOrDigit(c) && (c < U' ' || c > U'~'); });
    // Trimmed again, because erasing or cutting can leave a space at either end. The result may be
    // empty, which signIn replaces with a generated name.
    return std::string(trim(encodeUtf8(characters.substr(0, protocol::maxNameLength))));
}

Reply signIn(Database& database, const Request& request) {
    if (request.field("secret").size() != protocol::secretLength) return Reply::forbidden();
    const std::string secret = digest(request.field("secret"));
    std::string name = plainName(request.field("name"));
    if (name.empty()) name = generatedName(secret);

    // A known secret keeps its row and id and only takes the new name; the same name again changes
    // nothing. An empty wish also renames, to the generated name.
    database.write([&](Connection& db) {
        db.run(
            "INSERT INTO players (secret, name) VALUES (?1, ?2) ON CONFLICT DO UPDATE SET name = ?2 WHERE "
            "name <> ?2",
            {secret, name});
    });
    // The caller gets the name as stored, which may differ from the one it asked for.
    return {json{{"name", name}}.dump()};
}

// Empty when no player has this secret. It must be digested just as signIn does before storing it.
std::optional<Player> findPlayer(Connection& db, std::string_view secret) {
    std::optional<Player> player;
    db.run("SELECT id, name FROM players WHERE secret = ?", {digest(secret)}, [&](const Row& row) {
        player = {row.integer(0), std::string(row.text(1))};
    });
    return player;
}

Reply reportProgress(Connection& db, const Player& player, const Request& request) {
    const auto id = request.field("id");
    const auto progress = parseDouble(request.field("progress"));
    if (std::ranges::count(protocol::achievementIds, id) == 0)
        return Reply::badRequest("No such achievement");
    if (!progress) return Reply::badRequest("The progress is not a number");

    // Progress only rises: 30 after 40 leaves 40, and 250 is stored as 100.
    db.run(
        "INSERT INTO achievements VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET progress = ?3 WHERE ?3 > "
        "progress",
        {player.id, id, std::clamp(*progress, 0.0, 100.0)});
    return {"{}"};
}

Reply listAchievements(Connection& db, const Player& player, const Request& /*request*/) {
    json list = json::array();
    // Every known achievement is listed, with 0 for one the player has never reported.
    for (const auto id : protocol::achievementIds) {
        double progress = 0;
        db.run("SELECT progress FROM achievements WHERE player = ? AND id = ?", {player.id, id},
               [&](const Row& row) { progress = row.real(0); });
        list.push_back({{"id", id}, {"progress", progress}});
    }
    return {list.dump()};
}

bool isLeaderboard(std::string_view id) {
    return std::ranges::count(protocol::leaderboardIds, id) > 0;
}

Reply reportScore(Connection& db, const Player& player, const Request& request) {
    const auto board = request.field("id");
    const auto score = parseInt64(request.field("score"));
    if (!isLeaderboard(board)) return Reply::badRequest("No such leaderboard");
    if (!score) return Reply::badRequest("The score is not a whole number");

    // One row for each board and player, replaced only by a higher score.
    db.run("INSERT INTO scores VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET score = ?3 WHERE ?3 > score",
           {board, player.id, *score});
    return {"{}"};
}

/// Equal scores share a rank.
Reply listScores(Connection& db, const Player& player, const Request& request) {
    const auto board = request.field("id");
    if (!isLeaderboard(board)) return Reply::badRequest("No such leaderboard");

    json list = json::array();
    // Takes the top of the board and adds the player's own row; UNION drops that row if it is
    // already among them. A rank is one more than the number of higher scores on the whole board,
    // so 50, 40, 40, 30 rank 1, 2, 2, 4, and a player below the top still gets the true rank.
    db.run(
        R"(WITH best AS (SELECT player, score FROM scores WHERE board = ?1 ORDER BY score DESC, player LIMIT ?3),
                   shown AS (SELECT * FROM best UNION SELECT player, score FROM scores WHERE board = ?1 AND player = ?2)
              SELECT 1 + (SELECT count(*) FROM scores WHERE board = ?1 AND score > shown.score), name, score, player
              FROM shown JOIN players ON players.id = player ORDER BY score DESC, player)",
        {board, player.id, protocol::leaderboardLength}, [&](const Row& row) {
            list.push_back({{"rank", row.integer(0)},
                            {"name", row.text(1)},
                            {"score", row.integer(2)},
                            {"own", row.integer(3) == player.id}});
        });
    return {list.dump()};
}

}  // namespace

void serveAccounts(WebServer& web, Database& database, Tickets& tickets, int roomPort) {
    const auto path = [](std::string_view endpoint) {
        return std::string(protocol::servicesPath).append(endpoint);
    };
    // Wraps a handler that needs a known player. The access is Database::read or Database::write,
    // and lookup and handler share the connection it provides.
    const auto serveSignedIn = [&](std::string_view endpoint, auto access, auto handler) {
        // The route outlives this call, so the handler and access are copied into it. The database
        // is held by reference and must live as long as the route can be called.
        web.route(Method::Post, path(endpoint), [=, &database](const Request& request) {
            // Stays the answer when findPlayer finds nobody, and the handler is then not run.
            Reply reply = Reply::forbidden();
            (database.*access)([&](Connection& db) {
                if (const auto player = findPlayer(db, request.field("secret")))
                    reply = handler(db, *player, request);
            });
            return reply;
        });
    };
    // Needs the database only for the player lookup, so it is served with read access. The steady
    // clock keeps the time of issue free from changes to the system clock.
    const auto issueTicket = [&tickets, roomPort](Connection&, const Player& player, const Request&) {
        const std::string ticket = tickets.issue(player.name, std::chrono::steady_clock::now());
        return Reply{json{{"ticket", ticket}, {"port", roomPort}}.dump()};
    };

    // Not wrapped like the others, since a new player has no row to find yet.
    web.route(Method::Post, path("sign-in"),
              [&database](const Request& request) { return signIn(database, request); });
    serveSignedIn("progress", &Database::write, reportProgress);
    serveSignedIn("score", &Database::write, reportScore);
    serveSignedIn("achievements", &Database::read, listAchievements);
    serveSignedIn("leaderboard", &Database::read, listScores);
    serveSignedIn("ticket", &Database::read, issueTicket);
}

}  // namespace vantor::server
