/*
 * Reads a stage's text from a file or from the game's tables, and turns each failure into a
 * problem line that names the stage.
 */
#include "gameplay/StageFile.h"

#include <fmt/core.h>

#include "common/GridMapData.h"
#include "engine/Files.h"
#include "shell/MgrTable.h"

namespace vantor {
namespace {

StageFile checked(std::optional<std::string> text, std::error_code error, std::string_view name) {
    if (error == std::errc::file_too_large) {
        return {.problem = fmt::format("{} is larger than any stage can be ({} bytes at most)", name,
                                       GridMapData::maxTextBytes)};
    }
    // Being too large was ruled out above, so that case keeps its own message with the limit.
    if (!text) return {.problem = fmt::format("cannot read {}: {}", name, error.message())};
    // An empty text is still handed on, together with its problem. The check has to come before
    // the text is moved away.
    std::string problem = text->empty() ? fmt::format("{} is empty", name) : "";
    return {std::move(text), std::move(problem)};
}

}  // namespace

StageFile readStageFile(const std::filesystem::path& file) {
    std::error_code error;
    auto text = readFile(file, error, GridMapData::maxTextBytes);
    return checked(std::move(text), error, file.string());
}

StageFile readStageAsset(const rundelLib::MgrTable& tables, std::string_view name) {
    std::error_code error;
    auto text = tables.ReadTextAsset(name, error, GridMapData::maxTextBytes);
    // A missing stage gets its own message; other failures go through the shared checks.
    if (!text && error == std::errc::no_such_file_or_directory)
        return {.problem = fmt::format("there is no stage {}", name)};
    return checked(std::move(text), error, name);
}

}  // namespace vantor
