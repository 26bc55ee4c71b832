#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <set>

#include "editor/ToolData.h"
#include "engine/Files.h"
#include "fuzz/FuzzedGame.h"
#include "fuzz/Target.h"
#include "gameplay/MgrGamePlay.h"
#include "platform/Environment.h"
#include "services/ShopTables.h"
#include "shell/GameDebug.h"
#include "shell/StageTableData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"
#include "support/Paths.h"

namespace vantor::test {
namespace {

/// The seeds, and the inputs that the fuzzer added to them in the folder that VANTOR_FUZZ_CORPUS names, where
/// the leaks that fuzzing does not look for are looked for.
std::set<std::filesystem::path> inputsOf(const fuzz::TargetKind& kind) {
    std::set<std::filesystem::path> inputs{
        std::filesystem::directory_iterator(sourceFolder() / "tests/fuzz" / kind.name), {}};
    const std::string corpus = environmentValue("VANTOR_FUZZ_CORPUS");
    if (const auto added = std::filesystem::path(corpus) / kind.name;
        !corpus.empty() && std::filesystem::is_directory(added)) {
        inputs.insert(std::filesystem::directory_iterator(added), {});
    }
    return inputs;
}

/// What an input could leave behind for the next one in the same game.
std::string traceOf(fuzz::FuzzedGame& game) {
    Engine& engine = game.engine();
    const GameState state = game.state();
    std::vector<std::string> tuning;
    for (const auto& [name, field] : MgrGamePlay::Instance(engine).settableFields()) {
        if (const auto* number = std::get_if<int*>(&field))
            tuning.push_back(fmt::format("{}={}", name, **number));
        if (const auto* number = std::get_if<float*>(&field))
            tuning.push_back(fmt::format("{}={}", name, **number));
        if (const auto* time = std::get_if<Seconds*>(&field))
            tuning.push_back(fmt::format("{}={}", name, (*time)->count()));
        if (const auto* text = std::get_if<std::string*>(&field))
            tuning.push_back(fmt::format("{}={}", name, **text));
    }
    const UserData& user = UserData::instance(engine);
    const GameDebug& defaults = GameDebug::instance(engine);
    const SHOP_PRODUCT& shop = engine.get<SHOP_PRODUCT>();
    const auto& stages = rundelLib::MgrTable::Instance(engine).GetList<StageTableData>();
    Random random = engine.random();
    return fmt::format(
        "screen {}, dialogs {}, loading {}, play {} {}, time scale {}\nrecord {}\nlanguage {}, locale {}, "
        "nickname {}, a text {}\nstages {} from {}\nshop {} {}\nnext random {}\nlisted maps {}\ntuning {}",
        state.screen, state.dialogs, state.loading, state.playState, state.playType,
        engine.clock().timeScale(), user.playData.toJson(), user.mLanguage, user.mLocale, defaults.nickname,
        StringTable::instance(engine).LOADING, stages.size(), stages.empty() ? "" : stages.front().fileName,
        shop.PRODUCT_AMOUNT_ITEM, shop.PRODUCT_PRICE_ITEM, random.next(),
        ToolData::instance(engine).listMapData.size(), tuning);
}

using FuzzInputs = testing::TestWithParam<fuzz::TargetKind>;

TEST_P(FuzzInputs, DoNoHarm) {
    const auto files = inputsOf(GetParam());
    ASSERT_FALSE(files.empty());
    const auto target = GetParam().make();
    for (const auto& file : files) EXPECT_NO_THROW(target->feed(readFile(file).value())) << file;
}

// A target that keeps one game for all inputs, or its folder, must put back all that an input changes, or a
// fault that the fuzzer finds would not show again when its input is replayed alone. The next input finds the
// game in the lobby, or starts it there.
TEST_P(FuzzInputs, LeaveTheGameAsTheyFoundIt) {
    const auto target = GetParam().make();
    fuzz::FuzzedGame* game = target->baselineGame();
    if (!game) GTEST_SKIP() << GetParam().name << " puts its game back to no baseline between inputs";
    const auto trace = [&] {
        game->lobby();
        return traceOf(*game);
    };
    const std::string before = trace();
    for (const auto& file : inputsOf(GetParam())) {
        target->feed(readFile(file).value());
        EXPECT_EQ(trace(), before) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Replay, FuzzInputs, testing::ValuesIn(fuzz::targetKinds),
                         [](const auto& kind) { return kind.param.name; });

}  // namespace
}  // namespace vantor::test
