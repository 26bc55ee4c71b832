#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// That many lower-case hexadecimal digits, which nobody can guess and no seed repeats.
std::string randomHex(std::size_t digits);

std::string toBase64(std::string_view bytes);
/// None for a text that is not Base64.
std::optional<std::string> fromBase64(std::string_view text);

/// In lower case. For servers that ask for it; it protects nothing.
std::string md5Hex(std::string_view bytes);

/// AES-256-CBC with PKCS7 padding. None unless the key has 32 bytes and the vector 16, and when the padding
/// is wrong.
std::optional<std::string> encryptCbc(std::string_view text, std::string_view key, std::string_view vector);
std::optional<std::string> decryptCbc(std::string_view bytes, std::string_view key, std::string_view vector);

/// Encrypts and authenticates (AES-256-GCM). None when the cipher is not available.
std::optional<std::string> seal(std::string_view text, std::string_view key);
/// None unless `sealed` came unchanged from `seal` with this key.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace vantor
