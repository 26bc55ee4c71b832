#include "common/Text.h"
#include "editor/DenyWord.h"
#include "engine/Files.h"
#include "engine/draw/Typesetter.h"
#include "engine/ui/Words.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Preferences.h"
#include "shell/GameDebug.h"
#include "shell/OverrideTable.h"
#include "shell/RootBase.h"
#include "shell/RootData.h"
#include "shell/StageTableData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor::fuzz {
namespace {

using rundelLib::MgrTable;

void write(const std::filesystem::path& file, std::string_view content) {
    if (const std::error_code error = replaceFile(file, content)) throw std::system_error(error);
}

void visitShop(FuzzedGame& game) {
    game.tryToClick({"button_shop", "button_item", "button_buy_0", "button_buy_1"});
}

class StageTarget : public Target {
    void feed(std::string_view input) override {
        game_.playText(std::string(input));
        game_.steer();
    }

    FuzzedGame game_;
};

class TableTarget : public Target {
    void feed(std::string_view input) override {
        StringTable& strings = StringTable::instance(game_.engine());
        for (std::string language : {"ko", "zh", "in", ""}) {
            mayRefuse([&] { strings.Initialize("var", language, "tw", input); });
            mayRefuse([&] { strings.initializeWords("var", language, input); });
        }
        mayRefuse([&] { MgrTable::ConvertListToData(MgrTable::ConvertDataToList<StageTableData>(input)); });
        mayRefuse([&] { MgrTable::ConvertDataToList<MultiStageTableData>(input); });

        DenyWord& denied = DenyWord::Instance(game_.engine());
        denied.Initialize(input);
        denied.CheckString(input.substr(0, 100));
    }

    static void mayRefuse(const std::function<void()>& read) try { read(); } catch (const ResourceError&) {
        // The right answer to a malformed table.
    }

    FuzzedGame game_;
};

class RecordTarget : public Target {
    void feed(std::string_view input) override {
        const ScratchFolder folder;
        write(folder.path() / "store", input);
        Preferences(folder.path() / "store").setInt("changed", 1);

        const auto record = UserPlayData::fromJson(input);
        if (!record) return;
        if (UserPlayData::fromJson(record->toJson()).value().toJson() != record->toJson())
            throw std::logic_error("the record changes when it is saved and read again");

        // The lobby reads the record when it is entered, and a clear changes most of it.
        game_.playText("0,0,0\n1,5,2\n3,3,3");
        UserData::instance(game_.engine()).playData = *record;
        game_.finishStage();
        game_.lobby();
        visitShop(game_);
    }

    FuzzedGame game_;
};

/// One game takes every input, and reads the files as its start-up and its lobby would; afterwards it goes
/// back to the shipped tables. The lobby keeps the pages that it built for the shipped stages, and shows on
/// them as many stages as the table has.
class OverridesTarget : public Target {
public:
    OverridesTarget() {
        game_.keepBaseline();
        shippedStages_ = MgrTable::Instance(game_.engine()).GetList<StageTableData>();
    }
    FuzzedGame* baselineGame() override { return &game_; }

private:
    static constexpr std::size_t keptLanguages = 64;
    static constexpr std::array files{"config.txt", "shopProduct.txt", "localization.txt",
                                      "StageTableData.txt", "StringTable.txt"};

    void feed(std::string_view input) override {
        const auto contents = split(input, '\f');
        for (std::size_t i = 0; i < std::min(files.size(), contents.size()); ++i) {
            if (!contents[i].empty()) write(game_.path() / "stageData" / files[i], contents[i]);
        }
        const bool changesTexts = hasFile("localization.txt") || hasFile("StringTable.txt");
        const bool changesStages = hasFile("StageTableData.txt");
        readFiles(changesTexts);
        play();

        for (const char* file : files) std::filesystem::remove(game_.path() / "stageData" / file);
        game_.returnToBaseline();
        if (changesTexts) readTexts();
        if (changesStages) {
            MgrGamePlay::Instance(game_.engine()).nextPlayStageData = nullptr;
            MgrTable::Instance(game_.engine()).SetTableList(shippedStages_);
        }
    }

    /// What the start-up and the lobby do with the files, in their order. The shipped tables stand already.
    void readFiles(bool changesTexts) {
        Engine& engine = game_.engine();
        MgrGamePlay& manager = MgrGamePlay::Instance(engine);
        manager.applyLocalization();
        manager.applyConfigData();
        manager.applyShopProductData();
        if (changesTexts) readTexts();
        const RootData& data = RootData::instance(engine);
        manager.screenCellCountX =
            std::min(manager.screenCellCountX, toInt(data.m_realScreenSize.x / manager.screenCellSize));

        manager.nextPlayStageData = nullptr;
        readOverrideTable(engine, "StageTableData.txt", [&](std::string_view text) {
            MgrTable::Instance(engine).SetTableList(MgrTable::ConvertDataToList<StageTableData>(text));
        });
    }

    /// The shipped texts first, so that a short or bad override leaves none blank. Reading the shipped tables
    /// took a fifth of each input, so what they come to in each language is kept.
    void readTexts() {
        Engine& engine = game_.engine();
        UserData& user = UserData::instance(engine);
        StringTable& strings = StringTable::instance(engine);
        const std::string language = user.mLanguage;
        const auto readStrings = [&](std::string_view data) {
            user.mLanguage = language;
            strings.Initialize("var", user.mLanguage, user.mLocale, data);
        };
        // The files name any language, so the kept ones are let go now and then.
        if (shippedStrings_.size() > keptLanguages) shippedStrings_.clear();
        if (shippedWords_.size() > keptLanguages) shippedWords_.clear();
        const auto [shipped, isNew] = shippedStrings_.try_emplace(
            {language, user.mLocale, GameDebug::instance(engine).DEFAULT_LANGUAGE}, strings, std::string());
        if (isNew) {
            readTable(engine.resources(), "Tables/StringTable", readStrings);
            shipped->second = {strings, user.mLanguage};
        } else {
            strings = shipped->second.first;
            user.mLanguage = shipped->second.second;
        }
        readOverrideTable(engine, "StringTable.txt", readStrings);

        Words& words = engine.get<Words>();
        const auto [shippedWords, areNew] = shippedWords_.try_emplace(user.mLanguage);
        if (areNew) {
            readTable(engine.resources(), "Tables/WordTable",
                      [&](std::string_view data) { strings.initializeWords("var", user.mLanguage, data); });
            shippedWords->second = words.source();
        } else {
            words.setSource(shippedWords->second);
        }
        engine.get<Typesetter>().setLanguage(replaceAll(user.mLanguage, "_", "-"));
    }

    bool hasFile(std::string_view name) { return std::filesystem::exists(game_.path() / "stageData" / name); }

    void play() {
        if (MgrTable::Instance(game_.engine()).GetList<StageTableData>().empty()) return;
        visitShop(game_);
        game_.play(1);
        game_.steer();
        game_.finishStage();
        game_.tryToClick({"button_next"});
    }

    FuzzedGame game_;
    std::vector<StageTableData> shippedStages_;
    /// By the language, the locale and the default language that config.txt may set, all of which choose the
    /// column: the shipped strings and the language that they settled on.
    std::map<std::tuple<std::string, std::string, std::string>, std::pair<StringTable, std::string>>
        shippedStrings_;
    /// By language.
    std::map<std::string, Words::Source> shippedWords_;
};

}  // namespace

std::unique_ptr<Target> makeStageTarget() {
    return std::make_unique<StageTarget>();
}

std::unique_ptr<Target> makeTableTarget() {
    return std::make_unique<TableTarget>();
}

std::unique_ptr<Target> makeRecordTarget() {
    return std::make_unique<RecordTarget>();
}

std::unique_ptr<Target> makeOverridesTarget() {
    return std::make_unique<OverridesTarget>();
}

}  // namespace vantor::fuzz
