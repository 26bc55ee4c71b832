#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace vantor {

/// A parsed stage text: rows of cells joined by commas, each cell "kind" or "kind:subKind".
struct GridMapData {
    /// The most columns or rows that a stage may have.
    static constexpr int maxCellCount = 256;
    /// The longest text of a stage: `maxCellCount` rows of as many cells, each a kind and a sub-kind of the
    /// most digits with a sign ("-2147483648:-2147483648"), with the commas and line breaks between them. A
    /// longer text holds no stage that the game could play without white space padding its numbers.
    static constexpr std::size_t maxTextBytes = [] {
        constexpr std::size_t cells = maxCellCount;
        constexpr std::size_t longestCell = 2 * std::char_traits<char>::length("-2147483648") + 1;
        return cells * (cells * longestCell + cells - 1) + (cells - 1) * 2;
    }();

    /// Never fails: reading stops at the first bad cell, keeps what came before it and sets `isParseError`.
    /// A text that is too large gives one empty cell.
    explicit GridMapData(std::string stageText = {});

    bool contains(int x, int y) const { return x >= 0 && x < cellCountX && y >= 0 && y < cellCountY; }

    std::string text;
    std::vector<std::vector<int>> typeArray;     ///< Indexed [x][y]; y grows downward.
    std::vector<std::vector<int>> subTypeArray;  ///< Indexed [x][y].
    int cellCountX = 1;
    int cellCountY = 1;
    int beginX = 0;  ///< The cell of the last start flag.
    int beginY = 0;
    bool isParseError = false;
};

struct StageCell {
    int type = 0;
    int subType = 0;
    int x = 0;
    int y = 0;
};

/// The stage text of a grid that is at least as large as given and holds these cells; the others are empty.
/// Cells that no stage can hold (below 0, or from `GridMapData::maxCellCount` on) are left out.
std::string writeStageText(std::span<const StageCell> cells, int minCountX, int minCountY);

}  // namespace vantor
