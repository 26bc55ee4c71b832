#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vantor {

/// The content of a regular file; none when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

enum class Readers { Everyone, OwnerOnly };

/// Writes, syncs and renames, so that a failure or a kill at any moment leaves the old or the new content.
/// Missing folders are made.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view content,
                                          Readers readers = Readers::Everyone);

}  // namespace vantor
