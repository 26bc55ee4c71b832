#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>

namespace vantor {
namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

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

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string content(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view content, Readers readers) {
    std::error_code error;
    const auto folder = path.has_parent_path() ? path.parent_path() : ".";
    std::filesystem::create_directories(folder, error);
    if (error) return error;

    const std::string draft = path.string() + ".new";
    const mode_t mode = readers == Readers::OwnerOnly ? 0600 : 0644;
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, mode);
    if (file < 0) return lastError();
    error = writeAndSync(file, content);
    ::close(file);
    if (!error) std::filesystem::rename(draft, path, error);
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    syncFolder(folder);
    return {};
}

}  // namespace vantor
