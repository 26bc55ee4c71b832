#include "engine/Resources.h"

#include "engine/Files.h"

namespace vantor {

std::string Resources::defaultFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/vantor";
}

std::optional<std::string> Resources::read(std::string_view file) const {
    const auto path = std::filesystem::path(file).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == "..") return std::nullopt;
    return readFile(folder_ / path);
}

std::optional<std::string> Resources::text(std::string_view path) const {
    if (auto content = read(std::string(path) + ".txt")) return content;
    return read(std::string(path) + ".csv");
}

}  // namespace vantor
