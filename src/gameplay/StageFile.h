#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

namespace rundelLib {
class MgrTable;
}

/// The text of a stage as read from a file, and why the file holds no stage.
struct StageFile {
    /// None when the file is missing, cannot be read, or is larger than any stage can be, in which case not a
    /// byte of it was read.
    std::optional<std::string> text;
    /// Empty when the text may be a stage; else one line that names the file and says why it is none, an
    /// empty text among them.
    std::string problem;
};

/// A stage file of the player's, such as one that the editor saved.
StageFile readStageFile(const std::filesystem::path& file);
/// A stage that ships with the game, named as "Tables/stage/001_first_steps".
StageFile readStageAsset(const rundelLib::MgrTable& tables, std::string_view name);

}  // namespace vantor
