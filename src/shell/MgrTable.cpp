/*
 * Moves values between the cells of a table and the members of a row, using the list of `Field`
 * entries that the row type supplies. The templates in the header handle the row types, while the
 * code here sees only names and pointers. Reading and writing each visit the pointer's type to
 * choose the conversion.
 */
#include "shell/MgrTable.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <ranges>

#include "common/Text.h"
#include "engine/Engine.h"

namespace vantor::rundelLib {
namespace {

struct CellReader {
    const TabText::Line& line;
    const std::string& cell;

    void operator()(std::monostate) const {}
    void operator()(std::string* member) const { *member = cell; }
    void operator()(int* member) const { *member = require(parseInt(cell)); }
    void operator()(float* member) const { *member = require(parseFloat(cell)); }

    template <class Number>
    Number require(std::optional<Number> number) const {
        // Relies on `fail` not returning, since the empty number would be read next.
        if (!number) line.fail(fmt::format("has \"{}\" in place of a number", cell));
        return *number;
    }
};

struct CellWriter {
    std::string operator()(std::monostate) const { return {}; }
    // Lookups compare this text and not the original cell: a float read from "1.50" becomes "1.5",
    // so a search for "1.50" misses it.
    std::string operator()(const auto* member) const { return fmt::to_string(*member); }
};

// `cellOf` may point to a data member or a member function, as the transform invokes either.
std::string joinCells(const Fields& fields, auto cellOf) {
    return fmt::to_string(fmt::join(fields | std::views::transform(cellOf), "\t"));
}

}  // namespace

std::string Field::text() const {
    return std::visit(CellWriter(), member);
}

MgrTable& MgrTable::Instance(Engine& engine) {
    return engine.get<MgrTable>();
}

// Keeps a reference, so the engine's resources must outlive the tables.
MgrTable::MgrTable(Engine& engine) : resources_(engine.resources()) {}

// Matches columns by name, so their order is free, and a field that the header leaves out keeps
// its initial value.
void MgrTable::fill(const Fields& fields, const TabText::Line& header, const TabText::Line& line) {
    for (std::size_t column = 0; column < header.cells.size(); ++column) {
        const std::string& name = header.cells[column];
        const auto field = std::ranges::find(fields, name, &Field::name);
        if (field == fields.end()) header.fail(fmt::format("names the unknown field \"{}\"", name));
        std::visit(CellReader{line, line.cell(column)}, field->member);
    }
}

bool MgrTable::hasAnyOf(const Fields& fields, std::string_view name, const Texts& values) {
    const auto field = std::ranges::find(fields, name, &Field::name);
    // An unknown field name matches no row and raises no error.
    return field != fields.end() && std::ranges::count(values, field->text()) > 0;
}

std::string MgrTable::joinNames(const Fields& fields) {
    return joinCells(fields, &Field::name);
}

std::string MgrTable::joinTexts(const Fields& fields) {
    return joinCells(fields, &Field::text);
}

}  // namespace vantor::rundelLib
