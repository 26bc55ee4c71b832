#pragma once

#include <filesystem>

namespace vantor {

/// Keeps a second game out of a folder, in which each would overwrite the other's progress. The system lifts
/// the lock however the process ends.
class FolderLock {
public:
    /// Makes the folder, and throws when another game has it. One that cannot be locked at all stays open.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int descriptor_ = -1;
};

}  // namespace vantor
