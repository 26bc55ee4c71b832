#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace vantor::server {

/// One row of a result. Its texts last until the next row.
class Row {
public:
    explicit Row(sqlite3_stmt* statement) : statement_(statement) {}

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string_view text(int column) const;

private:
    sqlite3_stmt* statement_;
};

/// The text of a statement. It has to be a constant, so no input can become part of one.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}  // NOLINT(google-explicit-constructor)
    const char* text;
};

/// An SQLite connection for one thread at a time, which prepares each statement once. Every failure throws
/// `std::runtime_error`.
class Connection {
public:
    using Values = std::initializer_list<std::variant<std::int64_t, double, std::string_view>>;

    explicit Connection(const std::filesystem::path& file);

    /// Runs several statements that take no values.
    void script(Sql sql);
    /// Runs a statement to its end, so outside a transaction its changes are committed on return.
    void run(Sql sql, Values values = {}, const std::function<void(const Row&)>& onRow = {});
    /// The first column of the statement's only row, if it has a row.
    std::optional<std::int64_t> integer(Sql sql, Values values = {});
    /// Keeps all the changes that `work` makes, or none when it throws.
    void transaction(const std::function<void()>& work);

private:
    struct Release {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    sqlite3_stmt* prepared(Sql sql);
    void check(int result, int expected) const;

    std::unique_ptr<sqlite3, Release> handle_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace vantor::server
