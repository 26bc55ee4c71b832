/*
 * Runs SQL through SQLite's C interface and turns its error codes into exceptions. `run` takes a
 * compiled statement from `prepared`, binds the values, steps through the rows and resets the
 * statement; `integer` and `transaction` build on it. SQLITE_OPEN_NOMUTEX leaves out SQLite's own
 * locking, so callers must keep threads apart.
 */
#include "server/Sqlite.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <stdexcept>

namespace vantor::server {
namespace {

/// Another process, such as `vantor-server grant`, may hold the file for a moment.
constexpr int busyTimeoutMilliseconds = 5000;

struct Binder {
    sqlite3_stmt* statement;
    int index;

    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
    int operator()(std::string_view value) const {
        const char* text = value.empty() ? "" : value.data();  // A null pointer would bind NULL.
        // SQLITE_STATIC makes no copy, so the caller's text must stay alive until `run` returns.
        return sqlite3_bind_text64(statement, index, text, value.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
};

}  // namespace

std::int64_t Row::integer(int column) const {
    return sqlite3_column_int64(statement_, column);
}

double Row::real(int column) const {
    return sqlite3_column_double(statement_, column);
}

std::string_view Row::text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // Asked after the text, since fetching that may convert the value and change its size. NULL
    // gives an empty view.
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))};
}

void Connection::Release::operator()(sqlite3* handle) const {
    // SQLite refuses to close while statements remain; `statements_` is declared after `handle_`
    // and so is finalized first.
    sqlite3_close(handle);
}

void Connection::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Connection::Connection(const std::filesystem::path& file) {
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
    handle_.reset(handle);
    if (result != SQLITE_OK) {
        throw std::runtime_error(fmt::format("cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(handle, busyTimeoutMilliseconds);
}

void Connection::script(Sql sql) {
    check(sqlite3_exec(handle_.get(), sql.text, nullptr, nullptr, nullptr), SQLITE_OK);
}

void Connection::run(Sql sql, Values values, const std::function<void(const Row&)>& onRow) {
    sqlite3_stmt* statement = prepared(sql);
    // Also runs when `onRow` throws; a statement left midway would keep its lock and reject the
    // next binding.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> resetOnExit(statement, sqlite3_reset);

    int index = 0;
    for (const auto& value : values) check(std::visit(Binder{statement, ++index}, value), SQLITE_OK);

    int result = sqlite3_step(statement);
    for (; result == SQLITE_ROW; result = sqlite3_step(statement)) {
        if (onRow) onRow(Row(statement));
    }
    check(result, SQLITE_DONE);
}

std::optional<std::int64_t> Connection::integer(Sql sql, Values values) {
    std::optional<std::int64_t> result;
    // With several rows the last one wins. A NULL, as from max() over no rows, reads as 0, not as
    // nullopt.
    run(sql, values, [&](const Row& row) { result = row.integer(0); });
    return result;
}

void Connection::transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through `work`.
    run("BEGIN IMMEDIATE");
    try {
        work();
        run("COMMIT");
    } catch (...) {
        // A full disk has rolled the transaction back already.
        if (sqlite3_get_autocommit(handle_.get()) == 0) run("ROLLBACK");
        throw;
    }
}

sqlite3_stmt* Connection::prepared(Sql sql) {
    // The key is the constant's address, not its characters. A failed preparation leaves a null
    // entry, which the next call tries again.
    auto& known = statements_[sql.text];
    if (!known) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql.text, -1, &statement, nullptr), SQLITE_OK);
        known.reset(statement);
    }
    return known.get();
}

void Connection::check(int result, int expected) const {
    if (result == expected) return;
    throw std::runtime_error(
        fmt::format("{}: {}", sqlite3_db_filename(handle_.get(), "main"), sqlite3_errmsg(handle_.get())));
}

}  // namespace vantor::server
