/*
 * Turns the fuzzer's bytes into stage text, tables, a saved record or the files in the game's
 * folder, and then drives the game so that what was read gets used. Three of the targets keep one
 * running game from input to input, with no baseline to return to. The overrides target stops its
 * game instead, lays the files down and starts it again. The table target accepts a ResourceError
 * as an answer.
 */
#include "common/Text.h"
#include "editor/DenyWord.h"
#include "engine/Files.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Preferences.h"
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
            // Each reader is wrapped on its own, so that one refusal does not keep the others from
            // seeing the input.
            mayRefuse([&] { strings.Initialize("var", language, "tw", input); });
            mayRefuse([&] { strings.initializeWords("var", language, input); });
        }
        mayRefuse([&] { MgrTable::ConvertListToData(MgrTable::ConvertDataToList<StageTableData>(input)); });
        mayRefuse([&] { MgrTable::ConvertDataToList<MultiStageTableData>(input); });

        DenyWord& denied = DenyWord::Instance(game_.engine());
        denied.Initialize(input);
        // The whole input serves as the word list, but at most its first 100 bytes are checked;
        // substr takes a shorter input as it is.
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
        // Compares two written texts, not the input with a text, so the first reading may still
        // change the form. If the written text cannot be read back, value() throws.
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

/// The files that a game reads as it starts, which it does afresh for each input, from the folder of a game
/// that has been started before.
class OverridesTarget : public Target {
public:
    OverridesTarget() { game_.keepFolder(); }
    FuzzedGame* baselineGame() override { return &game_; }

private:
    static constexpr std::array files{"config.txt", "shopProduct.txt", "localization.txt",
                                      "StageTableData.txt", "StringTable.txt"};

    void feed(std::string_view input) override {
        // The files have to be laid down while the game is stopped, before the next call that
        // starts it.
        game_.startOver();
        const auto contents = split(input, '\f');
        // The position of a part picks its file, an empty part leaves that file as it was kept,
        // and parts beyond the fifth are dropped. The parts "", "" and "abc" write
        // localization.txt alone.
        for (std::size_t i = 0; i < std::min(files.size(), contents.size()); ++i) {
            if (!contents[i].empty()) write(game_.path() / "stageData" / files[i], contents[i]);
        }
        game_.keepPointerAway();
        game_.lobby();
        play();
        // Stopping here lets a fault in the shutdown fall to the input that caused it.
        game_.startOver();
    }

    void play() {
        if (MgrTable::Instance(game_.engine()).GetList<StageTableData>().empty()) return;
        visitShop(game_);
        game_.play(1);
        game_.steer();
        game_.finishStage();
        game_.tryToClick({"button_next"});
    }

    FuzzedGame game_;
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
