/*
 * Runs zenity as a child process and collects the chosen path from a file in memory. The
 * constructor starts it, `completion` polls once a frame until it exits, and `takeAnswer` then
 * reads the path. The routine uses members, so the object must outlive it.
 */
#include "platform/FileDialog.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>

#include "engine/Engine.h"
#include "platform/Subprocess.h"

namespace vantor {
namespace {

constexpr int exitCodeOfCancel = 1;

std::vector<std::string> commandFor(const FileDialogDef& def) {
    const std::string name = def.nameToSave ? *def.nameToSave + '.' + def.extension : "";
    // Without a name, joining the empty text leaves a trailing slash, which makes the dialog open
    // inside the folder.
    std::vector<std::string> command{"zenity", "--file-selection", "--title=" + def.title,
                                     "--filename=" + absolute(def.folder / name).string(),
                                     "--file-filter=*." + def.extension};
    if (def.nameToSave) command.insert(command.end(), {"--save", "--confirm-overwrite"});
    return command;
}

}  // namespace

FileDialog::FileDialog(Engine& engine, FileDialogDef def)
    : def_(std::move(def)), realTime_(engine.holdRealTime()), answer_(memfd_create("answer", MFD_CLOEXEC)) {
    std::error_code ignored;
    create_directories(def_.folder, ignored);
    if (answer_ >= 0) child_ = startProgram(commandFor(def_), answer_);
    failed_ = !child_;
}

FileDialog::~FileDialog() {
    if (child_) {
        kill(*child_, SIGKILL);
        waitpid(*child_, nullptr, 0);
    }
    if (answer_ >= 0) close(answer_);
}

Routine FileDialog::completion() {
    if (!child_) co_return;
    int status = 0;
    while (waitpid(*child_, &status, WNOHANG) == 0) co_await nextFrame();
    // The process has been reaped and its number may be reused, so the destructor must no longer
    // kill it.
    child_.reset();
    failed_ = !WIFEXITED(status) || WEXITSTATUS(status) > exitCodeOfCancel;
    if (status == 0) takeAnswer();
}

void FileDialog::takeAnswer() {
    std::string line(PATH_MAX, 0);
    // The child shares the descriptor's offset, which its writing has moved, so reading starts
    // explicitly at 0. A failed read gives -1 and counts as empty.
    line.resize(std::max<ssize_t>(0, pread(answer_, line.data(), line.size(), 0)));
    if (line.ends_with('\n')) line.pop_back();
    if (line.empty()) return;
    chosen_ = line;

    // The dialog asked only about the name as it was typed, so the longer name must not replace anything.
    const std::filesystem::path extended = line + '.' + def_.extension;
    std::error_code ignored;
    if (def_.nameToSave && !chosen_->has_extension() && !exists(extended, ignored)) chosen_ = extended;
}

}  // namespace vantor
