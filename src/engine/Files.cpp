/*
 * Reads whole regular files into memory, and replaces files by writing a draft beside them and
 * renaming it over the target. Both ways work on plain POSIX descriptors and hand failures on as
 * `std::error_code`. When replacing, the order matters: the draft is synced before the rename, and
 * the folder after it.
 */
#include "engine/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace vantor {
namespace {

// Call it straight after the failed call, before a `close` or the like can overwrite `errno`.
std::error_code lastError() {
    return {errno, std::generic_category()};
}

// One `write` may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
// other 6. An interrupted call takes none and is repeated.
std::error_code writeAndSync(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return lastError();
        if (written > 0) content.remove_prefix(static_cast<size_t>(written));
    }
    return ::fsync(file) == 0 ? std::error_code{} : lastError();
}

/// Makes a rename in the folder survive a power cut.
void syncFolder(const std::filesystem::path& folder) {
    const int file = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    ::fsync(file);
    ::close(file);
}

std::optional<std::string> readOpenFile(int file, std::error_code& error, std::uintmax_t maxBytes) {
    // Asked of the open descriptor rather than the path, so that the checks and the reading
    // concern the same file even if the path is replaced meanwhile.
    struct stat status {};
    if (::fstat(file, &status) != 0) {
        error = lastError();
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        error =
            make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
        return std::nullopt;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        error = make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }

    // The size is a snapshot. What is appended later is not read, and if the file shrinks, `read`
    // returns 0 early and the `resize` below cuts off the unused zeros.
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t length = 0;
    while (length < content.size()) {
        const ssize_t count = ::read(file, content.data() + length, content.size() - length);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) {
            error = lastError();
            return std::nullopt;
        }
        if (count == 0) break;
        length += static_cast<std::size_t>(count);
    }
    content.resize(length);
    return content;
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code ignored;
    return readFile(path, ignored);
}

std::optional<std::string> readFile(const std::filesystem::path& path, std::error_code& error,
                                    std::uintmax_t maxBytes) {
    // A code left over from an earlier call would otherwise look like a failure of this one.
    error.clear();
    // Not to wait for a writer, should it be a pipe.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) {
        error = lastError();
        return std::nullopt;
    }
    auto content = readOpenFile(file, error, maxBytes);
    ::close(file);
    return content;
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view content, Readers readers) {
    std::error_code error;
    // A bare name such as "save.txt" has no parent path, and an empty path could be neither
    // created nor opened for the sync.
    const auto folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    const std::string draft = path.string() + ".new";
    const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0644;
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (file < 0) return lastError();
    error = writeAndSync(file, content);
    ::close(file);
    // The target is touched only once the draft is complete and on disk; after any error the draft
    // is removed and the old content stays.
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

}  // namespace vantor
