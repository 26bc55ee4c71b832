/*
 * Wraps OpenSSL's hash and random source, and throws when either fails so that no caller goes on
 * with zeroed bytes.
 */
#include "server/Secrets.h"

#include <fmt/ranges.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

namespace vantor::server {

std::string digest(std::string_view text) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> bytes{};
    if (!SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), bytes.data())) {
        throw std::runtime_error("SHA-256 is not available");
    }
    // Two digits for each byte, so 10 becomes "0a" and the result always has 64 characters.
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

std::string randomToken() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("no source of randomness");
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace vantor::server
