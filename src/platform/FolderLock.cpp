/*
 * Holds an exclusive `flock` on the folder for as long as the object lives.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace vantor {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code toldByTheFirstSave;
    std::filesystem::create_directories(folder, toldByTheFirstSave);
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only EWOULDBLOCK means that another holder exists; other failures let the game go on
    // unlocked. A throwing constructor skips the destructor, so the descriptor is closed by hand.
    if (descriptor_ < 0 || ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    ::close(descriptor_);
    throw std::runtime_error("another game is using " + folder.string() +
                             "; close it, or choose another folder with --data");
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace vantor
