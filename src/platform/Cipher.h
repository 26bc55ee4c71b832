#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// That many lower-case hexadecimal digits, which nobody can guess and no seed repeats.
std::string randomHex(std::size_t digits);

std::string toBase64(std::string_view bytes);

/// Encrypts and authenticates (AES-256-GCM). None when the cipher is not available.
std::optional<std::string> seal(std::string_view text, std::string_view key);
/// None unless `sealed` came unchanged from `seal` with this key.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace vantor
