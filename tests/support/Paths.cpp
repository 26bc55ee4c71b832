/*
 * Finds programs beside the running test through Linux's /proc, whatever the working directory,
 * and handles scratch files as raw bytes.
 */
#include "support/Paths.h"

#include <fstream>
#include <sstream>

namespace vantor::test {

namespace fs = std::filesystem;

fs::path sourceFolder() {
    return VANTOR_SOURCE_DIR;
}

fs::path programPath(std::string_view name) {
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

fs::path TempFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = path() / name;
    fs::create_directories(file.parent_path());
    // The temporary stream closes with this statement, so the content is written before the caller
    // gets the path.
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const fs::path& name) const {
    std::ostringstream content;
    content << std::ifstream(path() / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace vantor::test
