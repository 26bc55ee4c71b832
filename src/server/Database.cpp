/*
 * Lends SQLite connections to work passed in by callers. A write is a read that holds writeMutex_
 * and wraps the work in a transaction, so both take their connection from the same pool.
 * poolMutex_ guards the idle connections and hasSchema_, and is released while work runs.
 */
#include "server/Database.h"

namespace vantor::server {
namespace {

/// Ids and secrets are kept only as digests. The texts lie apart so that lists and searches read few pages.
constexpr Sql schema = R"(
    CREATE TABLE maps (
        id INTEGER PRIMARY KEY,
        author TEXT NOT NULL,
        title TEXT NOT NULL UNIQUE,
        lower_title TEXT NOT NULL,
        created TEXT NOT NULL DEFAULT CURRENT_TIMESTAMP,
        plays INTEGER NOT NULL DEFAULT 0,
        likes INTEGER NOT NULL DEFAULT 0,
        reports INTEGER NOT NULL DEFAULT 0,
        day TEXT,  -- the date that the two counts below belong to
        day_plays INTEGER NOT NULL DEFAULT 0,
        day_likes INTEGER NOT NULL DEFAULT 0);
    CREATE INDEX maps_searched ON maps (id, lower_title);  -- a search reads this in place of the wide rows
    CREATE INDEX maps_by_author ON maps (author);
    CREATE INDEX maps_by_likes ON maps (likes);
    CREATE INDEX maps_by_day_plays ON maps (day, day_plays);
    CREATE INDEX maps_by_day_likes ON maps (day, day_likes);
    CREATE TABLE map_texts (id INTEGER PRIMARY KEY, text TEXT NOT NULL);

    CREATE TABLE rewards (player TEXT PRIMARY KEY, coins INTEGER NOT NULL) WITHOUT ROWID;

    CREATE TABLE players (id INTEGER PRIMARY KEY, secret TEXT NOT NULL UNIQUE, name TEXT NOT NULL);
    CREATE TABLE achievements (
        player INTEGER, id TEXT, progress REAL NOT NULL, PRIMARY KEY (player, id)) WITHOUT ROWID;
    CREATE TABLE scores (
        board TEXT, player INTEGER, score INTEGER NOT NULL, PRIMARY KEY (board, player)) WITHOUT ROWID;
    CREATE INDEX scores_by_rank ON scores (board, score DESC);

    PRAGMA user_version = 1;
)";

// SQLite cannot switch to WAL inside a transaction, so that comes first.
void createSchema(Connection& connection) {
    connection.run("PRAGMA journal_mode = WAL");
    connection.transaction([&] {
        // A new file has version 0. The script sets 1 in the same transaction, so a creation that
        // fails halfway is undone and tried again by the next open.
        if (connection.integer("PRAGMA user_version") == 0) connection.script(schema);
    });
}

}  // namespace

void Database::read(const Work& work) {
    // A connection whose work throws is closed, not used again.
    auto connection = takeConnection();
    work(*connection);
    const std::scoped_lock lock(poolMutex_);
    idle_.push_back(std::move(connection));
}

void Database::write(const Work& work) {
    // Writers that met inside SQLite would poll for its lock.
    const std::scoped_lock lock(writeMutex_);
    // The mutex is not recursive: work that calls write() again on its own thread would wait
    // forever.
    read([&](Connection& connection) { connection.transaction([&] { work(connection); }); });
}

std::unique_ptr<Connection> Database::takeConnection() {
    const std::scoped_lock lock(poolMutex_);
    if (!idle_.empty()) {
        auto connection = std::move(idle_.back());
        idle_.pop_back();
        return connection;
    }
    std::filesystem::create_directories(folder_);
    auto connection = std::make_unique<Connection>(folder_ / "server.db");
    // This setting belongs to the connection, not the file, so each new one needs it.
    connection->script("PRAGMA synchronous = FULL");
    // The flag is set only after success, and under poolMutex_, so two first users cannot both
    // create the tables.
    if (!hasSchema_) createSchema(*connection);
    hasSchema_ = true;
    return connection;
}

}  // namespace vantor::server
