/*
 * Wraps OpenSSL and the system's random source for encryption, Base64 and MD5. `encryptCbc` and
 * `decryptCbc` share `runCbc`, while `seal` and `unseal` share `runCipher`, which also handles the
 * authentication tag. In both helpers a chain of && runs the steps in order and stops at the first
 * failure, which the caller sees as an empty optional. Missing random bytes are the exception:
 * they throw.
 */
#include "platform/Cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <memory>
#include <system_error>

namespace vantor {
namespace {

// Sealed bytes are a nonce, the encrypted text and a tag.
constexpr std::size_t nonceSize = 12;
constexpr std::size_t tagSize = 16;

// The values go straight to `EVP_CipherInit`, which takes 0 for decrypting and 1 for encrypting,
// so their order matters.
enum Direction { Decrypt, Encrypt };

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, 0);
    // `getentropy` gives at most 256 bytes per call, so a larger count throws.
    if (getentropy(bytes.data(), count) != 0)
        throw std::system_error(errno, std::generic_category(), "getentropy");
    return bytes;
}

std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> newCipher() {
    return {EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
}

std::optional<std::string> runCbc(Direction direction, std::string_view input, std::string_view key,
                                  std::string_view vector) {
    constexpr std::size_t keySize = 32;
    constexpr std::size_t blockSize = 16;
    const auto cipher = newCipher();
    // Padding adds 1 to 16 bytes, hence the spare block: 20 bytes become 32, and 16 become 32 as
    // well.
    std::string output(input.size() + blockSize, 0);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;
    int lastSize = 0;
    // The sizes are tested first because OpenSSL gets bare pointers and would read 32 and 16 bytes
    // whatever the views hold.
    const bool isGood =
        cipher && key.size() == keySize && vector.size() == blockSize &&
        EVP_CipherInit(cipher.get(), EVP_aes_256_cbc(), bytesOf(key), bytesOf(vector), direction) > 0 &&
        EVP_CipherUpdate(cipher.get(), out, &size, bytesOf(input), static_cast<int>(input.size())) > 0 &&
        EVP_CipherFinal(cipher.get(), out + size, &lastSize) > 0;
    return isGood ? std::optional(output.substr(0, size + lastSize)) : std::nullopt;
}

/// Encrypting fills in the tag, and decrypting checks it.
std::optional<std::string> runCipher(Direction direction, std::string_view input, std::string_view key,
                                     std::string_view nonce, std::string& tag) {
    // Hashing brings a key of any length to the 32 bytes that AES-256 needs.
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    const auto owner = newCipher();
    EVP_CIPHER_CTX* cipher = owner.get();
    // GCM adds no padding, so the output is exactly as long as the input.
    std::string output(input.size(), 0);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int size = 0;
    // When decrypting, the tag must be set before the final step, which compares it; when
    // encrypting, it exists only after that step. Decrypted text is returned only once the final
    // step has accepted the tag.
    const bool isGood =
        cipher && SHA256(bytesOf(key), key.size(), digest.data()) &&
        EVP_CipherInit(cipher, EVP_aes_256_gcm(), digest.data(), bytesOf(nonce), direction) > 0 &&
        EVP_CipherUpdate(cipher, out, &size, bytesOf(input), static_cast<int>(input.size())) > 0 &&
        (direction == Encrypt ||
         EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_SET_TAG, tagSize, tag.data()) > 0) &&
        EVP_CipherFinal(cipher, out + size, &size) > 0 &&
        (direction == Decrypt || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_AEAD_GET_TAG, tagSize, tag.data()) > 0);
    return isGood ? std::optional(std::move(output)) : std::nullopt;
}

}  // namespace

std::string randomHex(std::size_t digits) {
    std::string text = randomBytes(digits);
    // Each digit spends a whole byte and uses its low four bits, so all 16 are equally likely:
    // 0x5b gives "b".
    for (char& digit : text) digit = "0123456789abcdef"[digit & 0xf];
    return text;
}

std::string toBase64(std::string_view bytes) {
    // OpenSSL ends the text with a zero, for which a string always has room.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    std::string bytes(text.size(), 0);
    const int size = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()), bytesOf(text),
                                     static_cast<int>(text.size()));
    // OpenSSL counts padding as zero bytes: "QQ==" decodes to 3, of which 2 are dropped. A failed
    // decode gives -1, which is below any padding.
    const int padding = text.ends_with('=') + text.ends_with("==");
    return size < padding ? std::nullopt : std::optional(bytes.substr(0, size - padding));
}

std::string md5Hex(std::string_view bytes) {
    std::array<unsigned char, 16> digest{};
    EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr);
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> encryptCbc(std::string_view text, std::string_view key, std::string_view vector) {
    return runCbc(Encrypt, text, key, vector);
}

std::optional<std::string> decryptCbc(std::string_view bytes, std::string_view key, std::string_view vector) {
    return runCbc(Decrypt, bytes, key, vector);
}

std::optional<std::string> seal(std::string_view text, std::string_view key) {
    // GCM must not see a nonce twice under one key, so each call draws a new one, and sealing the
    // same text again gives other bytes.
    const std::string nonce = randomBytes(nonceSize);
    std::string tag(tagSize, 0);
    const auto encrypted = runCipher(Encrypt, text, key, nonce, tag);
    return encrypted ? std::optional(nonce + *encrypted + tag) : std::nullopt;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
    // Also keeps the unsigned subtractions below from wrapping. The shortest valid input, 28
    // bytes, is a sealed empty text.
    if (sealed.size() < nonceSize + tagSize) return std::nullopt;
    std::string tag(sealed.substr(sealed.size() - tagSize));
    // Of 33 bytes, 0 to 11 are the nonce, 12 to 16 the text and 17 to 32 the tag.
    const std::string_view encrypted = sealed.substr(nonceSize, sealed.size() - nonceSize - tagSize);
    return runCipher(Decrypt, encrypted, key, sealed.substr(0, nonceSize), tag);
}

}  // namespace vantor
