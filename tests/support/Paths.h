#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantor::test {

/// The root of the source tree.
std::filesystem::path sourceFolder();

/// A program that was built together with these tests.
std::filesystem::path programPath(std::string_view name);

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    /// Writes a file below the folder, making the folders between, and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;
    /// The content of a file below the folder; empty when there is none.
    std::string read(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};

}  // namespace vantor::test
