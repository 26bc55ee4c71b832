/*
 * Converts stage texts to grids and back. The constructor sizes the grid by counting commas and
 * line breaks, then fills it cell by cell until one is bad. The writer takes a loose list of cells
 * and fills the gaps, so its rows all have the same length.
 */
#include "common/GridMapData.h"

#include <algorithm>

#include "common/ObjectType.h"
#include "common/Text.h"

namespace vantor {
namespace {

bool readCell(GridMapData& map, std::string_view field, int x, int y) {
    const auto pieces = split(field, ':');
    const auto type = parseInt(pieces[0]);
    // "3" gives kind 3 and sub-kind 0, "3:2" gives 3 and 2.
    const auto subType = pieces.size() == 2 ? parseInt(pieces[1]) : 0;
    // The first row sets the width, so a longer row fails here, while a shorter one leaves zeros.
    if (!type || !subType || !map.contains(x, y)) return false;

    map.typeArray[x][y] = *type;
    map.subTypeArray[x][y] = *subType;
    if (*type == kindNumber(GAME_PLAY_OBJECT_TYPE::StartFlag)) {
        map.beginX = x;
        map.beginY = y;
    }
    return true;
}

/// The CR of a line break needs no care: it is white space after the row's last number.
bool readCells(GridMapData& map) {
    int y = 0;
    for (const auto row : split(map.text, '\n')) {
        int x = 0;
        for (const auto field : split(row, ',')) {
            if (!readCell(map, field, x++, y)) return false;
        }
        ++y;
    }
    return true;
}

}  // namespace

GridMapData::GridMapData(std::string stageText) : text(std::move(stageText)) {
    // "0,1\r\n3,0" has one comma before its first line break and one line break: two columns, two
    // rows.
    const auto columns = 1 + std::count(text.begin(), std::ranges::find(text, '\n'), ',');
    const auto rows = 1 + std::ranges::count(text, '\n');
    const bool fits = columns <= maxCellCount && rows <= maxCellCount;
    if (fits) {
        cellCountX = static_cast<int>(columns);
        cellCountY = static_cast<int>(rows);
    }
    typeArray.assign(cellCountX, std::vector<int>(cellCountY));
    subTypeArray = typeArray;
    // The arrays must have their size by now, as readCells writes into them. A text that does not
    // fit is never read.
    isParseError = !fits || !readCells(*this);
}

std::string writeStageText(std::span<const StageCell> cells, int minCountX, int minCountY) {
    const auto fits = [](const StageCell& cell) {
        return std::min(cell.x, cell.y) >= 0 && std::max(cell.x, cell.y) < GridMapData::maxCellCount;
    };
    int countX = std::clamp(minCountX, 1, GridMapData::maxCellCount);
    int countY = std::clamp(minCountY, 1, GridMapData::maxCellCount);
    for (const StageCell& cell : cells) {
        if (!fits(cell)) continue;
        countX = std::max(countX, cell.x + 1);
        countY = std::max(countY, cell.y + 1);
    }

    std::vector rows(countY, std::vector<StageCell>(countX));
    for (const StageCell& cell : cells) {
        // When two cells share a place, the later one wins.
        if (fits(cell)) rows[cell.y][cell.x] = cell;
    }

    std::string text;
    for (const auto& row : rows) {
        if (!text.empty()) text += "\r\n";
        for (const StageCell& cell : row) {
            if (&cell != &row.front()) text += ',';
            text += std::to_string(cell.type);
            // A sub-kind of 0 can be left out because it reads back as 0.
            if (cell.subType > 0) text += ':' + std::to_string(cell.subType);
        }
    }
    return text;
}

}  // namespace vantor
