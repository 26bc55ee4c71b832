#pragma once

#include <cstdlib>
#include <filesystem>

#include "platform/Environment.h"

namespace vantor::test {

/// While it lives, programs are looked for in this folder alone. Make it before any thread starts.
class SearchPath {
public:
    explicit SearchPath(const std::filesystem::path& folder) { setenv("PATH", folder.c_str(), true); }
    ~SearchPath() { setenv("PATH", before_.c_str(), true); }
    SearchPath(const SearchPath&) = delete;
    SearchPath& operator=(const SearchPath&) = delete;

private:
    std::string before_ = environmentValue("PATH");
};

}  // namespace vantor::test
