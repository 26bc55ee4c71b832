/*
 * Pins down the text form of stage maps in both directions: GridMapData reads it and
 * writeStageText() writes it. Rows are lines and cells are separated by commas, but the arrays
 * read from them are indexed by column first. A faulty text sets isParseError and still leaves a
 * grid to look at.
 */
#include <gmock/gmock.h>

#include "common/GridMapData.h"

namespace vantor {
namespace {

using Grid = std::vector<std::vector<int>>;

TEST(GridMapData, ReadsKindsSubKindsAndTheLastStart) {
    // Signs, spaces and both kinds of line end are accepted, and the short last row is filled with
    // zeros. "17:2" gives sub-kind 2, while the three-part "17:2:9" keeps only its kind. Kind 1
    // stands at (0, 0) and at (2, 1), and the later one sets the start.
    const GridMapData map("1, 3 ,17:2:9\r\n0,17:2,1\n+2");
    EXPECT_FALSE(map.isParseError);
    EXPECT_EQ(map.typeArray, (Grid{{1, 0, 2}, {3, 17, 0}, {17, 1, 0}}));
    EXPECT_EQ(map.subTypeArray, (Grid{{0, 0, 0}, {0, 2, 0}, {0, 0, 0}}));
    EXPECT_EQ(std::pair(map.beginX, map.beginY), std::pair(2, 1));
}

TEST(GridMapData, StopsAtTheFirstBadCellAndKeepsWhatCameBefore) {
    // The first row sets the width, and all rows are counted before cells are read. In "3,x" the
    // second row therefore exists but stays zero. In "3\r\n4,5\r\n6" the cell 5 is one too many,
    // so 6 is never read.
    const std::pair<const char*, Grid> cases[] = {
        {"", {{0}}},
        {"3,4\r\n", {{3, 0}, {4, 0}}},
        {"3,x\r\n5,6", {{3, 0}, {0, 0}}},
        {"3,4:\r\n5,6", {{3, 0}, {0, 0}}},
        {"3\r\n4,5\r\n6", {{3, 4, 0}}},
        {"3,99999999999", {{3}, {0}}},
    };
    for (const auto& [text, kinds] : cases) {
        const GridMapData map(text);
        EXPECT_TRUE(map.isParseError) << text;
        EXPECT_EQ(map.typeArray, kinds) << text;
    }
}

TEST(GridMapData, RefusesMoreThan256ColumnsOrRows) {
    const std::string largest = writeStageText({}, 256, 256);
    EXPECT_FALSE(GridMapData(largest).isParseError);
    // One column more, then one row more. Neither keeps any cells: what remains is a single zero.
    for (const std::string& text : {"0," + largest, largest + "\r\n0"}) {
        const GridMapData map(text);
        EXPECT_TRUE(map.isParseError);
        EXPECT_EQ(map.typeArray, Grid{{0}});
    }
}

TEST(GridMapData, TheLongestTextIsTheLargestGridOfTheLongestCells) {
    const std::string longestCell = "-2147483648:-2147483648";
    std::string text;
    for (int y = 0; y < GridMapData::maxCellCount; ++y) {
        if (y > 0) text += "\r\n";
        for (int x = 0; x < GridMapData::maxCellCount; ++x) text += (x > 0 ? "," : "") + longestCell;
    }
    // A cell takes 23 bytes and a row 256 * 23 + 255 = 6143. With two bytes between rows, 256 rows
    // make 256 * 6143 + 510 = 1573118.
    EXPECT_EQ(text.size(), GridMapData::maxTextBytes);
    const GridMapData map(text);
    EXPECT_FALSE(map.isParseError);
    EXPECT_EQ(map.typeArray.back().back(), INT32_MIN);
    EXPECT_EQ(map.subTypeArray.back().back(), INT32_MIN);
}

TEST(GridMapData, TheWriterFillsTheSmallestGridAndGrowsForItsCells) {
    // A cell is kind, sub-kind, x, y. The smallest grid is 3 by 1, and the cell at y = 2 stretches
    // it to three rows. The cells at x = -1 and x = 256 are left out and stretch nothing, although
    // one has y = 7.
    const StageCell cells[] = {{5, 0, 0, 0}, {17, 2, 1, 2}, {3, 0, -1, 7}, {3, 0, 256, 0}};
    EXPECT_EQ(writeStageText(cells, 3, 1), "5,0,0\r\n0,0,0\r\n0,17:2,0");
}

}  // namespace
}  // namespace vantor
