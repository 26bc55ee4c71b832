#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace vantor {

/// A resource that is missing or malformed. The message is one line that names the file.
struct ResourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The files that ship with the game, named by paths such as "Tables/StringTable".
class Resources {
public:
    explicit Resources(std::string folder) : folder_(std::move(folder)) {}

    /// "../share/vantor", seen from the running program.
    static std::string defaultFolder();

    const std::string& folder() const { return folder_; }

    /// The content of a file, named with its extension. None when it is missing or lies outside the folder.
    std::optional<std::string> read(std::string_view file) const;
    /// The content of a text, named without its extension (".txt" or ".csv").
    std::optional<std::string> text(std::string_view path) const;
    /// The same, and `error` says why there is none. A file larger than `maxBytes` is refused unread.
    std::optional<std::string> text(std::string_view path, std::error_code& error,
                                    std::uintmax_t maxBytes) const;

private:
    std::optional<std::string> read(std::string_view file, std::error_code& error,
                                    std::uintmax_t maxBytes) const;

    std::string folder_;
};

}  // namespace vantor
