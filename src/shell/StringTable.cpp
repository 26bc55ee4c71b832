/*
 * Loads tab-separated text tables and picks one language column from them. Initialize() settles
 * the language code and writes each row's text into the StringTable member of that name, while
 * initializeWords() turns a table of the same shape into a lookup function for the engine's Words.
 * Both go through the same column search and row walk. The code that Initialize() writes back to
 * its language argument is what a caller can pass on for the word table.
 */
#include "shell/StringTable.h"

#include <algorithm>
#include <map>
#include <utility>

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/ui/Words.h"
#include "shell/Debug.h"
#include "shell/GameDebug.h"
#include "shell/TabText.h"
#include "shell/Util.h"

namespace vantor {
namespace {

using Member = std::string StringTable::*;

// Maps the names used in the table to members. A new text needs both a member and a line here: a
// table row whose name is not listed makes Initialize() fail.
constexpr std::pair<std::string_view, Member> namedStrings[] = {
    {"EXIT_MESSAGE", &StringTable::EXIT_MESSAGE},
    {"SHOP_ITEM_TIP_0", &StringTable::SHOP_ITEM_TIP_0},
    {"SHOP_ITEM_TIP_1", &StringTable::SHOP_ITEM_TIP_1},
    {"SHOP_ITEM_TIP_2", &StringTable::SHOP_ITEM_TIP_2},
    {"NOT_ENOUGH_GOLD", &StringTable::NOT_ENOUGH_GOLD},
    {"GAME_STAGE_SKIP_MESSAGE", &StringTable::GAME_STAGE_SKIP_MESSAGE},
    {"GAME_CONTINUE_MESSAGE", &StringTable::GAME_CONTINUE_MESSAGE},
    {"TUTORIAL_TIP_DOUBLETOUCH", &StringTable::TUTORIAL_TIP_DOUBLETOUCH},
    {"REVIEW_MESSAGE", &StringTable::REVIEW_MESSAGE},
    {"GAMECENTER_LOGIN_MESSAGE", &StringTable::GAMECENTER_LOGIN_MESSAGE},
    {"UPDATE_CLIENT_MAJOR", &StringTable::UPDATE_CLIENT_MAJOR},
    {"UPDATE_CLIENT_MINOR", &StringTable::UPDATE_CLIENT_MINOR},
    {"LOADING", &StringTable::LOADING},
    {"INVITE_RECEIVE_MESSAGE", &StringTable::INVITE_RECEIVE_MESSAGE},
    {"PLEASE_WAIT_MESSAGE", &StringTable::PLEASE_WAIT_MESSAGE},
    {"UNABLE_CONNECT_SERVER_MESSAGE", &StringTable::UNABLE_CONNECT_SERVER_MESSAGE},
    {"ERROR_MESSAGE", &StringTable::ERROR_MESSAGE},
    {"OTHER_PLAYER_LEFT_ROOM", &StringTable::OTHER_PLAYER_LEFT_ROOM},
    {"UNSTABLE_NETWORK_CONTINUE_MESSAGE", &StringTable::UNSTABLE_NETWORK_CONTINUE_MESSAGE},
    {"UNABLE_CONNECT_OTHER_PLAYER_MESSAGE", &StringTable::UNABLE_CONNECT_OTHER_PLAYER_MESSAGE},
    {"NEED_CONNECT_SERVER_MESSAGE", &StringTable::NEED_CONNECT_SERVER_MESSAGE},
    {"SUCCEEDED_LOGIN_MESSAGE", &StringTable::SUCCEEDED_LOGIN_MESSAGE},
    {"FAILED_LOGIN_MESSAGE", &StringTable::FAILED_LOGIN_MESSAGE},
    {"PRESENT_ALREADY_RECEIVED_MESSAGE", &StringTable::PRESENT_ALREADY_RECEIVED_MESSAGE},
    {"BACK_LOBBY_MESSAGE", &StringTable::BACK_LOBBY_MESSAGE},
    {"MULTIGAME_RESTART_MESSAGE", &StringTable::MULTIGAME_RESTART_MESSAGE},
    {"MULTIGAME_REQUEST_RESTART_MESSAGE", &StringTable::MULTIGAME_REQUEST_RESTART_MESSAGE},
    {"SEARCH_MAP_INPUT_MESSAGE", &StringTable::SEARCH_MAP_INPUT_MESSAGE},
    {"REPORT_MAP_MESSAGE", &StringTable::REPORT_MAP_MESSAGE},
    {"RECOMMEND_MESSAGE", &StringTable::RECOMMEND_MESSAGE},
    {"TOOL_NOT_SET_FLAG_MESSAGE", &StringTable::TOOL_NOT_SET_FLAG_MESSAGE},
    {"TOOL_CAN_UPLOAD_MAP_MESSAGE", &StringTable::TOOL_CAN_UPLOAD_MAP_MESSAGE},
    {"TOOL_SAVE_MAP_INPUT_MESSAGE", &StringTable::TOOL_SAVE_MAP_INPUT_MESSAGE},
    {"TOOL_EXIT_MESSAGE", &StringTable::TOOL_EXIT_MESSAGE},
    {"REWARD_MESSAGE_0", &StringTable::REWARD_MESSAGE_0},
    {"REWARD_MESSAGE_1", &StringTable::REWARD_MESSAGE_1},
    {"SAVE_FAILED_MESSAGE", &StringTable::SAVE_FAILED_MESSAGE},
    {"SHOP_ITEM_OWN", &StringTable::SHOP_ITEM_OWN},
    {"REWARD_CONTACT_TITLE", &StringTable::REWARD_CONTACT_TITLE},
    {"REWARD_CONTACT_MESSAGE", &StringTable::REWARD_CONTACT_MESSAGE},
    {"MAP_UPLOAD_TITLE_DUPLICATED", &StringTable::MAP_UPLOAD_TITLE_DUPLICATED},
    {"MAP_SEARCH_TITLE_NO_EXIST", &StringTable::MAP_SEARCH_TITLE_NO_EXIST},
    {"UNKNOWN_ERROR", &StringTable::UNKNOWN_ERROR},
    {"MAP_UPLOAD_COMPLETED", &StringTable::MAP_UPLOAD_COMPLETED},
};

// Returns a null member pointer for an unknown name, so callers must test the result before using
// it.
Member stringNamed(std::string_view name) {
    for (const auto& [candidate, member] : namedStrings) {
        if (candidate == name) return member;
    }
    return nullptr;
}

// The locale is compared whole, as a country code in any letter case: "TW" and "HK" give "zh_tw",
// and anything else, an empty locale included, gives "zh_cn".
std::string chineseCodeFor(std::string_view locale) {
    const std::string country = toLower(locale);
    return country == "hk" || country == "tw" ? "zh_tw" : "zh_cn";
}

std::size_t lastColumnNamed(const TabText& table, std::string_view name, std::size_t fallback) {
    // Walks from the right, so the last of several equal headings wins: for the headings name, en,
    // en the search for "en" gives 2. The test comes before the decrement, so an empty header ends
    // the loop at once and yields the fallback.
    for (std::size_t column = table.header.cells.size(); column-- > 0;) {
        if (table.header.cells[column] == name) return column;
    }
    return fallback;
}

void forEachText(const TabText& table, std::string_view var, std::string_view language, auto take) {
    // If the headings are not found, column 1 is taken as the names and column 2 as the texts,
    // counting from 0.
    const std::size_t keyColumn = lastColumnNamed(table, var, 1);
    const std::size_t textColumn = lastColumnNamed(table, language, 2);
    for (const TabText::Line& line : table.rows) {
        // The line itself is passed along too, so that a callback can report an error against it.
        take(line, line.cell(keyColumn), rundelLib::UtilString::LineAlignmentFormat(line.cell(textColumn)));
    }
}

}  // namespace

StringTable& StringTable::instance(Engine& engine) {
    return engine.get<StringTable>();
}

void StringTable::Initialize(std::string_view var, std::string& language, std::string_view locale,
                             std::string_view data) {
    const TabText table(data);
    // Must be set before the language is chosen, because GetVaildLanguageCode() searches these
    // header cells.
    fields = table.header.cells;

    // A language that has its own column is kept as it is. Otherwise both Indonesian codes become
    // "id", and the rest goes through the fallback rules, so "zh" with the locale "TW" becomes
    // "zh_tw".
    const std::string asked = toLower(language);
    if (std::ranges::count(fields, asked) == 0) {
        // "in" is the code that older devices give for Indonesian.
        language = asked == "id" || asked == "in" ? "id" : GetVaildLanguageCode(language, locale);
    }

    forEachText(table, var, language,
                [this](const TabText::Line& line, const std::string& name, std::string text) {
                    const Member member = stringNamed(name);
                    // The failure has to leave this callback, as the next line would otherwise
                    // write through a null member pointer.
                    if (!member) line.fail("names the unknown string \"" + name + "\"");
                    // Members that no row names keep the text they had, such as the defaults in
                    // the header. If a name occurs twice, the later row wins.
                    this->*member = std::move(text);
                });
}

// The language parameter is a local view, so falling back to "en" below affects this table alone
// and leaves the caller's language unchanged.
void StringTable::initializeWords(std::string_view var, std::string_view language,
                                  std::string_view data) const {
    const TabText table(data);
    // An override of the string table may bring a language that this table lacks.
    if (std::ranges::count(table.header.cells, language) == 0) language = "en";
    std::map<std::string, std::string> words;
    forEachText(table, var, language, [&](const TabText::Line&, const std::string& key, std::string text) {
        // A repeated key keeps the text of its last row.
        words[key] = std::move(text);
    });
    // The map is moved into the function, which then owns all the words and does not depend on the
    // table or on the data it was read from.
    engine_.get<Words>().setSource([words = std::move(words)](const std::string& key) {
        const auto word = words.find(key);
        if (word != words.end()) return word->second;
        Debug::LogError("The word table lacks " + key);
        // A missing word shows its own key on screen, and is logged each time it is looked up.
        return key;
    });
}

std::string StringTable::GetTableString(std::string_view varName) const {
    const Member member = stringNamed(varName);
    // Here an unknown name is harmless and gives an empty text, while in Initialize() it is an
    // error.
    return member ? this->*member : std::string();
}

std::string StringTable::GetVaildLanguageCode(std::string_view language, std::string_view locale) const {
    const std::string asked = toLower(language);
    // Plain "zh" does not say which script is meant, so the locale decides before the header is
    // looked at.
    if (asked == "zh") return chineseCodeFor(locale);
    if (std::ranges::count(fields, asked) > 0) return std::string(language);
    // An override file may name any text as the default.
    const std::string fallback = toLower(GameDebug::instance(engine_).DEFAULT_LANGUAGE);
    // Without the test for an empty name, an empty default would match an empty header cell. The
    // final "en" is not checked against the header; if that column is absent too, the row walk
    // uses column 2.
    return !fallback.empty() && std::ranges::count(fields, fallback) > 0 ? fallback : "en";
}

}  // namespace vantor
