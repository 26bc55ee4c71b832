/*
 * Checks how text files in the stageData folder change tuning, language, shop and stages, and how
 * far the effect of a bad line or an unreadable stage reaches. The tests write their files before
 * the game first runs, then advance it by frames, lobby visits, purchases or stages, and read the
 * results back from its objects. Games are made inside the tests, often one per case, so overrides
 * do not carry over from one test to another. The last test sets each tuning field to extreme
 * values and bounces the ball on many kinds of object.
 */
#include <fmt/core.h>

#include <limits>

#include "gameplay/MgrGamePlay.h"
#include "gameplay/VantorNew.h"
#include "services/ShopTables.h"
#include "shell/GameDebug.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

// The values show where parsing stops: a second equals sign cuts the nickname to " Ada" with its
// leading space kept, and a tab cuts 3.5 from the word after it. A number may have blanks and a
// plus sign in front, so " +7 " reads as 7. On a phone the same files must leave the defaults as
// they are.
TEST(OverrideFiles, ApplyOnADesktopOnly) {
    for (const DeviceKind device : {DeviceKind::Desktop, DeviceKind::Phone}) {
        Game game({.device = device});
        game.folder.write("stageData/localization.txt", "locale=br\r\nother=1\r\nnickname= Ada=x\r\n");
        game.folder.write("stageData/config.txt",
                          "ballSpeedX=3.5\tfaster\nbeginBallOffset=1\notherPlayerName=a b\n"
                          "stageClearCoin0= +7 \ndoubleTapTime=0.25\n");
        game.folder.write("stageData/shopProduct.txt", "item_count_0=5\nitem_count_2=9\nitem_price_1=40");
        game.frames();
        const MgrGamePlay& manager = game.get<MgrGamePlay>();
        const SHOP_PRODUCT& shop = game.get<SHOP_PRODUCT>();
        EXPECT_THAT(game.get<RootData>().logStr, ::testing::StartsWith("<0>"));
        if (device == DeviceKind::Phone) {
            EXPECT_NE(game.get<UserData>().mLocale, "br");
            EXPECT_EQ(manager.ballSpeedX, GameTuning().ballSpeedX);
            EXPECT_EQ(shop.PRODUCT_AMOUNT_ITEM, SHOP_PRODUCT().PRODUCT_AMOUNT_ITEM);
            continue;
        }
        EXPECT_EQ(game.get<UserData>().mLocale, "br");
        EXPECT_EQ(game.get<GameDebug>().nickname, " Ada");
        EXPECT_EQ(manager.ballSpeedX, 3.5f);
        EXPECT_EQ(manager.otherPlayerName, "a b");
        EXPECT_EQ(manager.stageClearCoin0, 7);
        EXPECT_EQ(manager.doubleTapTime, 0.25s);
        // The line for item_count_2 leaves the third amount at 3, yet it does not end the file:
        // item_price_1 comes after it and still takes effect, though no line break follows it.
        EXPECT_EQ(shop.PRODUCT_AMOUNT_ITEM, (std::array{5, 3, 3}));
        EXPECT_EQ(shop.PRODUCT_PRICE_ITEM[1], 40);
    }
}

// An unknown or empty language gives the English texts, just as "en" does, even on a Korean
// device. Only the texts change; the locale still comes from the device's country.
TEST(OverrideFiles, TheLanguageHoldsOverTheDevices) {
    for (const std::string language : {"en", "klingon", ""}) {
        Game english;
        english.lobby();
        Game game({.locale = "ko_KR", .country = "kr"});
        game.folder.write("stageData/localization.txt", "language=" + language);
        game.lobby();
        EXPECT_EQ(game.get<StringTable>().EXIT_MESSAGE, english.get<StringTable>().EXIT_MESSAGE) << language;
        EXPECT_EQ(game.get<UserData>().mLocale, "kr");
    }
}

// Each file sets the same key before and after the bad line, so the first value surviving proves
// that reading stopped there. An empty line counts as bad too, as do a key in the wrong case, a
// blank before the equals sign, and 1e99, which no float can hold. The shop file is still read up
// to its own bad line.
TEST(OverrideFiles, ABadLineEndsOnlyItsOwnFile) {
    for (const std::string line : {"", "ballSize", "ballSize\t=3", "guiType=1", "BallSize=3", "ballSize=nan",
                                   "ballSize=1e99", "stageSkipCoin=1.5"}) {
        Game game;
        game.folder.write("stageData/config.txt", "ballGravity=1\n" + line + "\nballGravity=2");
        game.folder.write("stageData/shopProduct.txt", "item_count_0=5\nitem_price_1=abc\nitem_count_0=6");
        game.frames();
        EXPECT_EQ(game.get<MgrGamePlay>().ballGravity, 1) << line;
        EXPECT_EQ(game.get<SHOP_PRODUCT>().PRODUCT_AMOUNT_ITEM[0], 5) << line;
    }
}

/// The coins and the items that a purchase leaves.
using Purchase = std::pair<std::int64_t, int>;

struct ShopGame : Game {
    /// Buys a pack of the first item with that many coins.
    Purchase buyWith(std::int64_t coins) {
        lobby();
        get<UserData>().setCoin(coins);
        run("click button_shop\nclick button_item");
        // Counted just before the purchase, so that the method returns only what this one added
        // and can be called again on the same game.
        const int owned = get<UserData>().getItemCount(0);
        run("click button_buy_0");
        return {state().coins, get<UserData>().getItemCount(0) - owned};
    }
};

// A count or price below one is refused and the default stays: 400 coins leave 100 and bring 3
// items, so the pack still costs 300. The refused line also ends the file, which is why
// item_count_1 stays at 4 and never becomes 6.
TEST(OverrideFiles, AShopPackHoldsAndCostsAtLeastOne) {
    for (const std::string line :
         {"item_count_0=-1", "item_count_0=0", "item_price_0=-1000", "item_price_0=0"}) {
        SCOPED_TRACE(line);
        ShopGame game;
        game.folder.write("stageData/shopProduct.txt", "item_count_1=4\n" + line + "\nitem_count_1=6\n");
        EXPECT_EQ(game.buyWith(400), Purchase(100, 3));
        EXPECT_EQ(game.get<SHOP_PRODUCT>().PRODUCT_AMOUNT_ITEM[1], 4) << "the line ends the file";
    }
}

// The price 3'000'000'000 is above 2'147'483'647; cut to a signed 32-bit number it would be
// -1'294'967'296, and 400 coins would seem enough. At the highest price a player with the highest
// balance is left with exactly 0.
TEST(OverrideFiles, AShopPriceMayBeBeyondThirtyTwoBits) {
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t price : {std::int64_t{3'000'000'000}, highest}) {
        SCOPED_TRACE(price);
        ShopGame game;
        game.folder.write("stageData/shopProduct.txt",
                          fmt::format("item_price_0={}\nitem_count_0=2\n", price));
        EXPECT_EQ(game.buyWith(400), Purchase(400, 0));
        EXPECT_EQ(game.node("item_0/label_price").text, std::to_string(price));
        EXPECT_EQ(game.buyWith(highest), Purchase(highest - price, 2));
    }
}

TEST(OverrideFiles, AStageRowWithoutAStageOpensAnEmptyMapAndSaysWhyInOneLine) {
    Game game;
    const std::filesystem::path folder = game.folder.path() / "stageData";
    const auto path = [&](const char* name) { return (folder / name).string(); };
    const std::string flat = stageText({"S..E", "####"});
    // The size must not be below that of the flat stage, or the unsigned subtraction wraps around
    // to a huge count.
    const auto padded = [&](std::size_t size) { return flat + std::string(size - flat.size(), ' '); };
    game.folder.write("stageData/flat.csv", flat);
    game.folder.write("stageData/longest.csv", padded(GridMapData::maxTextBytes));
    game.folder.write("stageData/longer.csv", padded(GridMapData::maxTextBytes + 1));
    game.folder.write("stageData/empty.csv", "");
    create_directory(folder / "folder.csv");
    // The target is relative to the link's own folder, so the link points at itself and opening it
    // can never end at a file.
    create_symlink("loop.csv", folder / "loop.csv");
    // Sparse: it takes no room on the disk, and must not be read into memory either.
    resize_file(game.folder.write("stageData/huge.csv", ""), std::uintmax_t{20} << 30);

    // In a row, type 2 leads to a csv file in the folder, 0 to a name under Tables/stage, and 7 to
    // no source. An empty log means that the stage must load; longest and longer lie on either
    // side of the size limit.
    const struct {
        const char* row;
        std::string log;
    } stages[] = {
        {"2\tflat", ""},
        {"2\tlongest", ""},
        {"2\tgone", "cannot read " + path("gone.csv") + ": No such file or directory"},
        {"0\tgone", "there is no stage Tables/stage/gone"},
        {"7\tflat", "there is no stage source of type 7"},
        {"2\tempty", path("empty.csv") + " is empty"},
        {"2\tfolder", "cannot read " + path("folder.csv") + ": Is a directory"},
        {"2\tloop", "cannot read " + path("loop.csv") + ": Too many levels of symbolic links"},
        {"2\tlonger", path("longer.csv") + " is larger than any stage can be"},
        {"2\thuge", path("huge.csv") + " is larger than any stage can be"},
    };
    std::string table = "uid\ttype\tfileName\ttutorial\n";
    for (int row = 0; row < std::ssize(stages); ++row)
        table += fmt::format("{}\t{}\t0\n", row, stages[row].row);
    game.folder.write("stageData/StageTableData.txt", table);

    // Stages count from 1 but uids from 0, so stage 3 plays the row with uid 2, which is "gone".
    for (int stage = 1; stage <= std::ssize(stages); ++stage) {
        const std::string& expected = stages[stage - 1].log;
        SCOPED_TRACE(expected);
        testing::internal::CaptureStderr();
        // On an empty map the ball dies every second, and each new start must keep quiet.
        game.run(fmt::format("play {}\nwait 3", stage));
        const std::string log = testing::internal::GetCapturedStderr();
        EXPECT_EQ(game.state().screen, "MainGamePlay");
        EXPECT_EQ(game.objects().empty(), !expected.empty());
        if (expected.empty()) {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_THAT(log, testing::StartsWith(fmt::format("Stage {}: {}", stage, expected)));
            EXPECT_EQ(std::ranges::count(log, '\n'), 1);
        }
    }
}

/// Every kind once, spaced out over a floor.
std::vector<StageCell> oneOfEachKind() {
    std::vector<StageCell> cells;
    for (int kind = 1, place = 0; kind <= kindNumber(GAME_PLAY_OBJECT_TYPE::Item0); ++kind) {
        // The end flag is left out because reaching it clears the stage. The place advances only
        // for kinds that are kept, twelve to a row in every second column: place 13 lands at x 3,
        // y 5.
        if (!isObjectKind(kind) || kind == kindNumber(GAME_PLAY_OBJECT_TYPE::EndFlag)) continue;
        cells.push_back({kind, 1, 1 + place % 12 * 2, 3 + place / 12 * 2});
        ++place;
    }
    return cells;
}

class ExtremeConfig : public ::testing::TestWithParam<const char*> {};

TEST_P(ExtremeConfig, NoFieldCrashesOrHangsTheGame) {
    const auto cells = oneOfEachKind();
    Game names;
    // The game called names only supplies the list and outlives the loop; each field is tried in a
    // game of its own, so one extreme value is in force at a time.
    for (const auto& [name, field] : names.get<MgrGamePlay>().settableFields()) {
        SCOPED_TRACE(name);
        Game game;
        game.folder.write("stageData/config.txt", std::string(name) + "=" + GetParam());
        game.playText(writeStageText(cells, 26, 15));
        MgrGamePlay& manager = game.get<MgrGamePlay>();
        // At the highest time scale one frame has more steps than several others.
        const int frames = manager.timeScale > 1 ? 0 : 2;
        for (const StageCell& cell : cells) {
            // The kind before may have left a dialog open or ended play, so both are undone before
            // the next one is tried.
            game.root().DetachAllModalFrame();
            manager.setGamePlayState(GAME_PLAY_STATE::PLAY);
            // Places the ball right at touching distance above the object and moving down, so that
            // the contact comes at once.
            const Vec2 above{0, manager.contactDistance()};
            manager.ballObject->setPosition(manager.getPosition(cell.x, cell.y) + above);
            manager.ballObject->currentVeclocity = {0, -1};
            game.frames(frames);
            game.press(Key::Right);
            const Vec2 position = manager.ballObject->position();
            ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y)) << "on kind " << cell.type;
        }
        game.lobby();
    }
}

// The value 3e38 still fits in a float, whose limit is about 3.4e38. A value that the parser
// refuses, as it does nan for ballSize, leaves that field at its default.
INSTANTIATE_TEST_SUITE_P(Values, ExtremeConfig,
                         ::testing::Values("0", "1e-30", "-2147483648", "2147483647", "3e38", "nan"));

}  // namespace
}  // namespace vantor::test
