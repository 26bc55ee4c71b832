#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "drive/ScratchFolder.h"

namespace vantor::test {

/// The root of the source tree.
std::filesystem::path sourceFolder();

/// A program that was built together with these tests.
std::filesystem::path programPath(std::string_view name);

class TempFolder : public ScratchFolder {
public:
    /// Writes a file below the folder, making the folders between, and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;
    /// The content of a file below the folder; empty when there is none.
    std::string read(const std::filesystem::path& name) const;
};

}  // namespace vantor::test
