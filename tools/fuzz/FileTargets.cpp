#include "common/Text.h"
#include "editor/DenyWord.h"
#include "engine/Files.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "platform/Preferences.h"
#include "shell/RootBase.h"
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

class OverridesTarget : public Target {
    void feed(std::string_view input) override {
        constexpr std::array files{"config.txt", "shopProduct.txt", "localization.txt", "StageTableData.txt",
                                   "StringTable.txt"};
        FuzzedGame game;
        const auto contents = split(input, '\f');
        for (std::size_t i = 0; i < std::min(files.size(), contents.size()); ++i) {
            if (!contents[i].empty()) write(game.path() / "stageData" / files[i], contents[i]);
        }
        // A stage table without rows leaves a lobby without pages, for which the driver would wait in vain.
        if (!game.runUntil([&] { return game.root().isShowing(FRAME_NAME::MainLobby); }))
            throw std::logic_error("the lobby does not open");
        game.wait(0.2s);
        if (MgrTable::Instance(game.engine()).GetList<StageTableData>().empty()) return;
        game.lobby();
        visitShop(game);
        game.play(1);
        game.steer();
        game.finishStage();
        game.tryToClick({"button_next"});
    }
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
