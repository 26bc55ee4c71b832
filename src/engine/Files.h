#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace vantor {

/// The content of a regular file; none when it is missing or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);
/// The same, and `error` says why there is none. A file larger than `maxBytes` is refused before a byte of it
/// is read, as `std::errc::file_too_large`.
std::optional<std::string> readFile(const std::filesystem::path& path, std::error_code& error,
                                    std::uintmax_t maxBytes = std::numeric_limits<std::uintmax_t>::max());

enum class Readers { Everyone, OwnerOnly };

/// Writes, syncs and renames, so that a failure or a kill at any moment leaves the old or the new content.
/// Missing folders are made.
[[nodiscard]] std::error_code replaceFile(const std::filesystem::path& path, std::string_view content,
                                          Readers readers = Readers::Everyone);

}  // namespace vantor
