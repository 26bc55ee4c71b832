/*
 * Checks the translation tables for gaps and then for room, by laying out the texts in the labels
 * that can show them. SetUp makes labels show their keys, builds the templates and records pairs
 * of key and label; keys that only code uses get their label from filledByCode or, failing that,
 * the alert's message. The tests compare these pairs with the rows that readTexts loads and
 * measure them with the Typesetter. The label pointers lead into the fixture's game, so they hold
 * only while its nodes live.
 */
#include <fmt/core.h>

#include <filesystem>
#include <regex>
#include <set>

#include "common/Text.h"
#include "engine/Resources.h"
#include "engine/Templates.h"
#include "engine/draw/Typesetter.h"
#include "engine/ui/Label.h"
#include "engine/ui/Words.h"
#include "services/Milestones.h"
#include "shell/RootBase.h"
#include "shell/StringTable.h"
#include "shell/TabText.h"
#include "shell/Util.h"
#include "support/Game.h"

namespace vantor::test {
namespace {

namespace fs = std::filesystem;

// These names are both the column headers of the tables and the endings of the title pictures, so
// a new language needs its columns and its menu_title file.
const std::vector<std::string> languages = {"ko", "en", "ja", "zh_cn", "zh_tw", "pt", "es", "id",
                                            "fr", "de", "it", "ru",    "th",    "tr", "vi", "hi"};

/// A text may shrink to this share of its label's font size, but never below the smallest readable size.
constexpr float leastShare = 0.8f;
constexpr float smallestSize = 18;

/// The labels that code fills. The first pattern that matches a key holds.
const struct {
    // The whole key has to match, so a pattern for a group needs its own wildcard: SHOP_ITEM_TIP_.
    // takes exactly one more character, GOAL_.* any number.
    std::regex keys;
    std::string_view file;
    std::string_view label;
} filledByCode[] = {
    {std::regex("EXIT_MESSAGE"), "FrameModalGameExit", "label_message"},
    {std::regex("SHOP_ITEM_TIP_."), "FrameModalShop", "label_description_0"},
    {std::regex("SHOP_ITEM_OWN"), "FrameModalShop", "label_own_title"},
    {std::regex("REWARD_CONTACT_TITLE"), "FrameModalReward", "label_title"},
    {std::regex("REWARD_CONTACT_MESSAGE"), "FrameModalReward", "label_message"},
    {std::regex(".*_INPUT_MESSAGE"), "FrameModalInput", "label_title"},
    {std::regex("TUTORIAL_(TIP|LEFT|RIGHT|GOAL|BLOCK|SHIELD|CONFIRM).*"), "gamePlay/TutorialPanel",
     "label_caption"},
    {std::regex("PLACE_.*"), "FrameMainGamePlay", "label_prompt"},
    {std::regex("MATCH_(WIN|LOSE|DRAW)"), "FrameModalGameMultiResult", "label_result"},
    {std::regex("ACHIEVEMENT_.*"), "services/AchievementRow", "label_name"},
    {std::regex("GOAL_.*"), "services/AchievementRow", "label_task"},
    {std::regex("NO_SCORES"), "FrameModalLeaderboards", "label_empty"},
};

/// By key, then by language.
using Texts = std::map<std::string, std::map<std::string, std::string>>;

// Reads a table whose first column is the key and whose other columns are headed by language. The
// texts go through LineAlignmentFormat so that they can be compared with what StringTable returns.
// A repeated key is reported, and its cells then overwrite the earlier ones.
Texts readTexts(const std::string& name) {
    const TabText table(Resources(Resources::defaultFolder()).text("Tables/" + name).value());
    Texts texts;
    for (const TabText::Line& line : table.rows) {
        const auto [row, isNew] = texts.try_emplace(line.cell(0));
        EXPECT_TRUE(isNew) << row->first << " is there twice";
        for (std::size_t column = 1; column < line.cells.size(); ++column) {
            row->second[table.header.cell(column)] =
                rundelLib::UtilString::LineAlignmentFormat(line.cells[column]);
        }
    }
    return texts;
}

// Collects {0} and the like, but also a lone brace, an unclosed {0 and a backslash, so that a
// broken placeholder differs from a whole one. The multiset ignores order, which a translation may
// change, but keeps the count: a text with {0} twice does not equal one with it once.
std::multiset<std::string> placeholdersOf(const std::string& text) {
    static const std::regex placeholder(R"(\{\d*\}?|\}|\\)");
    return {std::sregex_token_iterator(text.begin(), text.end(), placeholder), {}};
}

/// The paths of the files below a folder, from `root`.
std::vector<fs::path> filesIn(const fs::path& root, std::string_view folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(root));
    }
    return files;
}

// The tests of size and first character keep out single letters and plain numbers such as 900.
bool looksLikeKey(std::string_view text) {
    return text.size() > 1 && text.front() >= 'A' &&
           text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789") == text.npos;
}

/// Every quoted text of the code that could be a key.
std::set<std::string> keysInCode() {
    std::set<std::string> keys;
    const Resources sources(sourceFolder());
    for (const fs::path& file : filesIn(sourceFolder(), "src")) {
        const std::string code = sources.read(file.string()).value();
        for (const std::string_view piece : split(code, '"')) {
            if (looksLikeKey(piece)) keys.emplace(piece);
        }
    }
    // The achievement keys are composed here, one for each index of milestones, so they count even
    // where no quoted text spells them out.
    for (std::size_t i = 0; i < std::size(milestones); ++i) keys.insert(fmt::format("ACHIEVEMENT_{}", i));
    return keys;
}

/// Finds the labels in which each text can appear.
class Languages : public testing::Test {
protected:
    void SetUp() override {
        game.lobby();
        // The palette captions are read from the open editor, so it has to be attached before
        // findPaletteCaptions runs.
        game.root().AttachFrame(FRAME_NAME::MainGameTool);
        // From here on a label shows its key. The templates are built asleep, so that no screen begins to
        // run.
        game.get<Words>().setSource({});
        Node& shelf = game.root().node().addChild("shelf", false);
        const auto build = [&](const std::string& path) -> Node& {
            return game.engine().templates().require(path, shelf);
        };

        for (const char* path :
             {"Scenes/Entry", "Scenes/Game", "Prefabs/consent/Consent", "Prefabs/ads/Interstitial"}) {
            findWordsIn(build(path));
        }
        for (fs::path file : filesIn(Resources::defaultFolder(), "Prefabs")) {
            // Only templates directly in Prefabs are built here; those needed from its subfolders
            // are named in the list above or in filledByCode.
            if (file.parent_path() == "Prefabs") findWordsIn(build(file.replace_extension()));
        }
        findPaletteCaptions();
        for (const std::string& key : keysInCode()) {
            const auto place = std::ranges::find_if(
                filledByCode, [&](const auto& candidate) { return std::regex_match(key, candidate.keys); });
            if (place == std::end(filledByCode)) continue;
            const Node* holder = build(fmt::format("Prefabs/{}", place->file)).search(place->label);
            ASSERT_TRUE(holder) << place->file << " has no " << place->label;
            labels.emplace(key, &holder->at<Label>());
        }
        const Label& alert = build("Prefabs/FrameModalAlert").at<Label>("contents/label_message");
        for (const auto& [key, row] : strings) {
            // A string row still without a label is measured in the alert's message. This has to
            // come last, or the alert would also be recorded for keys that have a label of their
            // own.
            if (!labels.contains(key)) labels.emplace(key, &alert);
        }
    }

    void findWordsIn(Node& root) {
        root.forEach([&](Node& node) {
            const Label* label = node.get<Label>();
            if (label && looksLikeKey(label->text())) labels.emplace(label->text(), label);
        });
    }

    /// A caption is as wide as its group, which only the open editor knows.
    void findPaletteCaptions() {
        game.findNode("objects")->forEach([&](Node& item) {
            if (!looksLikeKey(item.tag())) return;
            const Label& caption = item.parent()->at<Label>("backing/caption");
            EXPECT_GT(caption.size.x, 0) << item.path();
            labels.emplace(item.tag(), &caption);
        });
    }

    Game game;
    const Texts strings = readTexts("StringTable");
    const Texts words = readTexts("WordTable");
    std::multimap<std::string, const Label*> labels;
};

TEST(Translations, AreCompleteAndKeepTheirPlaceholders) {
    for (const char* table : {"StringTable", "WordTable"}) {
        for (auto& [key, row] : readTexts(table)) {
            for (const std::string& language : languages) {
                // The operator adds an empty text for a language without a column, so the gap is
                // reported by the next line instead of throwing.
                const std::string& text = row[language];
                EXPECT_FALSE(trim(text).empty()) << key << " lacks " << language;
                EXPECT_EQ(placeholdersOf(text), placeholdersOf(row["en"])) << key << " in " << language;
            }
        }
    }
}

TEST_F(Languages, EveryKeyThatIsShownHasARowAndEveryRowIsShown) {
    for (const auto& [key, label] : labels) {
        EXPECT_TRUE(strings.contains(key) || words.contains(key)) << label->node().path() << " shows " << key;
    }
    // SetUp gives string rows at least the alert as their label, so only words can turn up without
    // one. For the strings the test asks StringTable itself.
    for (const auto& [key, row] : words) EXPECT_TRUE(labels.contains(key)) << "nothing shows " << key;
    for (const auto& [key, row] : strings)
        EXPECT_EQ(game.get<StringTable>().GetTableString(key), row.at("en")) << key;
}

TEST_F(Languages, EveryTextIsReadableInItsLabel) {
    Typesetter& typesetter = game.get<Typesetter>();
    std::set<std::string> faults;
    for (const std::string& language : languages) {
        typesetter.setLanguage(language);
        for (const auto& [key, label] : labels) {
            const std::string filling =
                key == "REWARD_CONTACT_MESSAGE" ? game.settings().supportAddress : "900";
            const std::string text =
                replaceAll((words.contains(key) ? words : strings).at(key).at(language), "{0}", filling);
            const TextFit fit = typesetter.fit(text, label->style, label->size);
            if (fit.missingGlyphs > 0) faults.insert(fmt::format("{} in {} lacks a glyph", key, language));
            // The limit is the larger of 80 percent of the label's size and 18: at size 30 a text
            // may shrink to 24, at size 20 only to 18, since 16 would be too small.
            if (fit.fontSize < std::max(leastShare * label->style.size, smallestSize)) {
                faults.insert(fmt::format("{} in {} shrinks from {} to {:.1f} in a box of {}x{}", key,
                                          language, label->style.size, fit.fontSize, label->size.x,
                                          label->size.y));
            }
        }
    }
    // The faults were gathered in a set, so the same fault from several equal boxes is reported
    // once.
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(Translations, TheLocalePicksTheTextsTheTaglineAndTheFont) {
    for (const auto& [locale, language, font] :
         {std::tuple{"zh_HK", "zh_tw", "zh-tw"}, {"nl_NL", "en", "en"}}) {
        Game game({.locale = locale});
        game.lobby();
        EXPECT_EQ(game.get<StringTable>().LOADING, readTexts("StringTable").at("LOADING").at(language));
        EXPECT_EQ(game.get<Words>().lookUp("SETTINGS"), readTexts("WordTable").at("SETTINGS").at(language));
        EXPECT_EQ(game.node("sprite_title_lang").sprite, fmt::format("menu_title_{}", language));
        EXPECT_EQ(game.get<Typesetter>().language(), font);
    }
    // The games above show only two of the titles, so the files for all languages are checked
    // here.
    for (const std::string& language : languages) {
        const std::string file = fmt::format("Sprites/ui/menu_title_{}.svg", language);
        EXPECT_TRUE(Resources(Resources::defaultFolder()).read(file)) << file;
    }
}

}  // namespace
}  // namespace vantor::test
