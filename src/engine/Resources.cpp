/*
 * Finds and reads the game's files below one folder. The public calls pass no size limit or the
 * caller's own, and all of them end in the private `read`, which checks the path before `readFile`
 * touches the disk.
 */
#include "engine/Resources.h"

#include "engine/Files.h"

namespace vantor {

std::string Resources::defaultFolder() {
    // Linux only. A program at /opt/game/bin/app gives /opt/game/share/vantor.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vantor";
}

std::optional<std::string> Resources::read(std::string_view file) const {
    std::error_code ignored;
    return read(file, ignored, std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> Resources::text(std::string_view path) const {
    std::error_code ignored;
    return text(path, ignored, std::numeric_limits<std::uintmax_t>::max());
}

std::optional<std::string> Resources::text(std::string_view path, std::error_code& error,
                                           std::uintmax_t maxBytes) const {
    auto content = read(std::string(path) + ".txt", error, maxBytes);
    if (content) return content;
    // A text that is there but cannot be had says why, rather than the other one that is not there.
    const std::error_code first = error;
    content = read(std::string(path) + ".csv", error, maxBytes);
    if (!content && error == std::errc::no_such_file_or_directory) error = first;
    return content;
}

std::optional<std::string> Resources::read(std::string_view file, std::error_code& error,
                                           std::uintmax_t maxBytes) const {
    // Normalising first brings a climb to the front: "a/../../b" becomes "../b" and is refused,
    // while "a/../b" becomes "b" and passes. A refused path reports the same error as a missing
    // file.
    const auto path = std::filesystem::path(file).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") {
        error = make_error_code(std::errc::no_such_file_or_directory);
        return std::nullopt;
    }
    return readFile(folder_ / path, error, maxBytes);
}

}  // namespace vantor
