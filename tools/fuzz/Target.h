#pragma once

#include <memory>
#include <string_view>

/// Everything that the game reads from outside, as targets for a fuzzer.
namespace vantor::fuzz {

class FuzzedGame;

/// Hands bytes to one of the game's real readers, and has the game use what was read. A fault shows as a
/// crash, a hang or an exception. A target keeps its game from one input to the next, as starting one is
/// slow.
class Target {
public:
    virtual ~Target() = default;
    virtual void feed(std::string_view input) = 0;
    /// The game of a target that puts it back after each input, so that each plays as if it came first; null
    /// for the others.
    virtual FuzzedGame* baselineGame() { return nullptr; }
};

/// A stage text.
std::unique_ptr<Target> makeStageTarget();
/// A table of any kind.
std::unique_ptr<Target> makeTableTarget();
/// The player's record, or the whole preferences file.
std::unique_ptr<Target> makeRecordTarget();
/// config, shopProduct, localization, StageTableData and StringTable, joined by form feeds.
std::unique_ptr<Target> makeOverridesTarget();
/// The reply to every request for maps, rewards, the sign-in, achievements and leaderboards. After a form
/// feed, another for the text of the map that is picked.
std::unique_ptr<Target> makeReplyTarget();
/// The promotion index, list and cross promotion in one. "@" stands for the host.
std::unique_ptr<Target> makePromotionTarget();
/// An opponent's messages, each after a byte whose low half is its length and whose high half is a pause.
std::unique_ptr<Target> makeMatchTarget();

struct TargetKind {
    /// Also the folder of its inputs under tests/fuzz.
    const char* name;
    std::unique_ptr<Target> (*make)();
};

inline constexpr TargetKind targetKinds[] = {
    {"stage", makeStageTarget},         {"table", makeTableTarget}, {"record", makeRecordTarget},
    {"overrides", makeOverridesTarget}, {"reply", makeReplyTarget}, {"promotion", makePromotionTarget},
    {"match", makeMatchTarget},
};

}  // namespace vantor::fuzz
