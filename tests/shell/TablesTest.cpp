/*
 * Checks the text tables and small helpers of the shell without starting a game; where an owner is
 * needed, a bare engine will do. Tab-separated text goes in, and the tests look at the typed rows,
 * the lookups over them and the errors for malformed input. The string table is filled from the
 * same kind of text, with one column for each language.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/Engine.h"
#include "shell/MgrTable.h"
#include "shell/StageTableData.h"
#include "shell/StringTable.h"
#include "shell/Util.h"

namespace vantor {
namespace {

using rundelLib::MgrTable;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// A row type as the table reader expects it: fields() ties column names to members of this very
// object, and OnData() runs once they are filled. "ripe" has no member, so that column is accepted
// and its values are dropped.
struct Fruit {
    std::string name;
    int count = 0;
    float weight = 0;
    float total = 0;

    rundelLib::Fields fields() { return {{"name", &name}, {"count", &count}, {"weight", &weight}, {"ripe"}}; }
    void OnData() { total = count * weight; }
    bool operator==(const Fruit&) const = default;
};

TEST(MgrTable, FillsRowsByFieldNameAndReadsItsOwnOutput) {
    // The input has a byte order mark, mixed line ends, columns in another order than fields(), a
    // blank line and a surplus cell. None of these disturbs the rows, and the spaces around "fig"
    // are kept.
    const auto rows = MgrTable::ConvertDataToList<Fruit>(
        "\xEF\xBB\xBFweight\tripe\tname\tcount\r\n0.5\tyes\t fig \t4\r\n\r\n2\tno\tmelon\t-1\textra\n");
    EXPECT_THAT(rows, ElementsAre(Fruit{" fig ", 4, 0.5f, 2}, Fruit{"melon", -1, 2, -2}));
    // total is not written out, so the rows only compare equal if OnData() computes it again, as 4
    // * 0.5 = 2.
    EXPECT_EQ(MgrTable::ConvertDataToList<Fruit>(MgrTable::ConvertListToData(rows)), rows);
}

TEST(MgrTable, KeepsTheFirstSoundTableAndComparesFieldsAsText) {
    Engine engine;
    MgrTable& tables = MgrTable::Instance(engine);
    const std::pair<const char*, const char*> malformed[] = {
        {"name\tcount\nfig\t1\nkiwi", "line 3 has too few cells"},
        {"name\tcolour\nfig\tred", "colour"},
        {"count\n1.5", "line 2 has \"1.5\""}};
    for (const auto& bad : malformed) {
        EXPECT_THAT([&] { tables.AddTable<Fruit>(bad.first); },
                    ThrowsMessage<ResourceError>(HasSubstr(bad.second)));
    }
    EXPECT_THAT([&] { tables.AddAssetTable<Fruit>("Tables/Fruit"); },
                ThrowsMessage<ResourceError>(HasSubstr("Tables/Fruit")));
    // The first malformed table had a good row before the bad one. A failed add keeps nothing, not
    // even that row.
    EXPECT_TRUE(tables.GetList<Fruit>().empty());

    tables.AddTable<Fruit>("name\tcount\nfig\t7\nkiwi\t7\nplum\t8");
    // A second table for the same row type is ignored, so "late" never shows up.
    tables.AddTable<Fruit>("name\nlate");
    const auto& rows = tables.GetList<Fruit>();
    ASSERT_EQ(rows.size(), 3u);
    // Two rows have the count 7, and the first one wins. "07" finds nothing, because the cell's
    // text is compared and not its number.
    EXPECT_EQ(tables.GetValue<Fruit>("count", "7"), &rows[0]);
    EXPECT_EQ(tables.GetValue<Fruit>("count", "07"), nullptr);
    EXPECT_EQ(tables.GetValue<Fruit>("colour", "7"), nullptr);
    EXPECT_EQ(tables.GetValueByFields<Fruit>({"count", "name"}, {"7", "kiwi"}), &rows[1]);
    // The result follows the order of the table, not that of the values asked for.
    EXPECT_THAT(tables.GetListByValues<Fruit>("name", {"plum", "fig"}), ElementsAre(&rows[0], &rows[2]));
}

TEST(StringTable, ChoosesTheColumnOfTheLanguage) {
    const std::string table = "var\ten\tja\tko\tzh_cn\tzh_tw\tid\n\nLOADING\tEN\tJA\tKO\tCN\tTW\tID\n";
    const struct {
        std::string language, locale, code, text;
    } cases[] = {{"ko", "kr", "ko", "KO"},    {"hi", "in", "en", "EN"}, {"zh", "TW", "zh_tw", "TW"},
                 {"zh", "cn", "zh_cn", "CN"}, {"in", "", "id", "ID"},   {"KO", "", "KO", "JA"}};
    // A copy, because Initialize writes the code it settled on back into the language. "hi" has no
    // column and becomes "en", "zh" needs the locale to pick a column, and "in" is the older code
    // for "id".
    for (auto each : cases) {
        SCOPED_TRACE(each.language + "_" + each.locale);
        Engine engine;
        StringTable strings(engine);
        strings.Initialize("var", each.language, each.locale, table);
        EXPECT_EQ(each.language, each.code);
        EXPECT_EQ(strings.LOADING, each.text);
    }
}

TEST(StringTable, StopsAtAnUnknownName) {
    Engine engine;
    StringTable strings(engine);
    std::string language = "en";
    // The table holds a backslash and an n as two characters, which are read as a line feed
    // followed by a carriage return. LOADING stands before the unknown name and is kept;
    // EXIT_MESSAGE comes after it and stays empty.
    EXPECT_THROW(strings.Initialize("var", language, "", "var\ten\nLOADING\ta\\nb\nTYPO\tx\nEXIT_MESSAGE\ty"),
                 ResourceError);
    EXPECT_EQ(strings.GetTableString("LOADING"), "a\n\rb");
    EXPECT_EQ(strings.EXIT_MESSAGE, "");
}

TEST(Util, FormatsNumbersAndBytes) {
    const std::pair<const char*, const char*> numbers[] = {{"", ""},
                                                           {"999", "999"},
                                                           {"1000", "1,000"},
                                                           {"123456", "123,456"},
                                                           {"2147483647", "2,147,483,647"},
                                                           {"12345.6789", "12,345.6789"},
                                                           {"-100", "-100"}};
    // Groups are counted from the right of the whole part, so digits after the point stay as they
    // are, and a minus sign gets no comma behind it.
    for (const auto& [plain, grouped] : numbers)
        EXPECT_EQ(rundelLib::UtilString::CommaFormat(plain), grouped);
    EXPECT_EQ(rundelLib::UtilString::ZeroNumberFormat(9), "09");
    EXPECT_EQ(rundelLib::UtilString::ZeroNumberFormat(10), "10");
    EXPECT_EQ(Extensions::Compress("ball"), "YmFsbA==");
}

TEST(Util, ShufflesIntoEveryOrderAlike) {
    // The fixed seed makes the counts the same in every run. Three items have 6 orders, so 6000
    // shuffles should give about 1000 of each; chance alone deviates by about 29, well within the
    // 100 allowed.
    Random random(1);
    std::map<std::vector<int>, int> counts;
    for (int i = 0; i < 6000; ++i) {
        // Each shuffle starts from the same order; otherwise the counts would describe a chain of
        // shuffles and could hide a bias.
        std::vector list{1, 2, 3};
        rundelLib::UtilArray::Shuffle(list, random);
        ++counts[list];
    }
    EXPECT_EQ(counts.size(), 6u);
    for (const auto& [order, count] : counts) EXPECT_NEAR(count, 1000, 100);
}

}  // namespace
}  // namespace vantor
