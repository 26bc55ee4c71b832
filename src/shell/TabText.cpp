#include "shell/TabText.h"

#include <fmt/format.h>

#include "common/Text.h"
#include "engine/Resources.h"

namespace vantor {

TabText::TabText(std::string_view text) {
    // Some editors begin a UTF-8 file with a byte order mark, which would spoil the first column's name.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());

    const std::string lines = replaceAll(text, "\r\n", "\n");
    int number = 0;
    for (std::string_view line : split(lines, '\n')) {
        if (++number > 1 && line.empty()) continue;
        const auto cells = split(line, '\t');
        Line& target = number == 1 ? header : rows.emplace_back();
        target.number = number;
        // Copies the cells, because the views point into `lines`, which ends with the constructor.
        target.cells.assign(cells.begin(), cells.end());
    }
}

const std::string& TabText::Line::cell(std::size_t column) const {
    if (column >= cells.size()) fail("has too few cells");
    return cells[column];
}

void TabText::Line::fail(const std::string& problem) const {
    throw ResourceError(fmt::format("line {} {}", number, problem));
}

void readTable(const Resources& resources, std::string_view path, const TableReader& read) {
    const auto text = resources.text(path);
    if (!text) throw ResourceError(fmt::format("{}: the table is missing", path));
    try {
        read(*text);
    } catch (const ResourceError& error) {
        throw ResourceError(fmt::format("{}: {}", path, error.what()));
    }
}

}  // namespace vantor
