#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"

namespace vantor {

class Engine;

struct FileDialogDef {
    std::string title;
    /// Where the dialog begins; made if it is missing.
    std::filesystem::path folder;
    /// Of the files that it lists, without the dot.
    std::string extension;
    /// Makes it a dialog for saving, which suggests this name and asks before it replaces a file.
    std::optional<std::string> nameToSave;
};

/// The desktop's dialog for choosing one file. It opens at once, the game runs on meanwhile, and it closes
/// when the object goes.
class FileDialog {
public:
    FileDialog(Engine& engine, FileDialogDef def);
    ~FileDialog();
    FileDialog(const FileDialog&) = delete;
    FileDialog& operator=(const FileDialog&) = delete;

    /// Ends once the dialog has closed.
    Routine completion();
    /// None when the player cancelled.
    const std::optional<std::filesystem::path>& chosen() const { return chosen_; }
    /// It could not be shown, or broke down.
    bool failed() const { return failed_; }

private:
    void takeAnswer();

    FileDialogDef def_;
    std::shared_ptr<const void> realTime_;
    std::optional<pid_t> child_;
    /// The file in memory that the dialog writes its answer to.
    int answer_ = -1;
    std::optional<std::filesystem::path> chosen_;
    bool failed_ = false;
};

}  // namespace vantor
