#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Resources;

/// A tab-separated text, split into cells. Lines end in LF or CR LF; empty ones after the header are skipped.
struct TabText {
    struct Line {
        /// Counted from 1, for error messages.
        int number = 0;
        std::vector<std::string> cells;

        /// A line that is too short is a `ResourceError`.
        const std::string& cell(std::size_t column) const;
        /// Throws a `ResourceError` that names the line.
        [[noreturn]] void fail(const std::string& problem) const;
    };

    explicit TabText(std::string_view text);

    Line header;
    std::vector<Line> rows;
};

/// Takes a table's text; it throws a `ResourceError` when that is malformed.
using TableReader = std::function<void(std::string_view)>;

/// Reads a table that ships with the game. A missing or malformed one is a `ResourceError` that names it.
void readTable(const Resources& resources, std::string_view path, const TableReader& read);

}  // namespace vantor
