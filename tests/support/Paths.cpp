#include "support/Paths.h"

#include <cstdlib>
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

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "vantor-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TempFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const fs::path& name) const {
    std::ostringstream content;
    content << std::ifstream(path_ / name, std::ios::binary).rdbuf();
    return content.str();
}

}  // namespace vantor::test
