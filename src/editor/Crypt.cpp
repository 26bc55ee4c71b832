/*
 * Ties the engine's settings and hosts to the hash, cipher and Base64 helpers: one class answers
 * for server address, game id and MD5 keys, the other encrypts and decrypts text.
 */
#include "editor/Crypt.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "platform/Cipher.h"
#include "platform/Hosts.h"

namespace vantor {

ServerHttp& ServerHttp::instance(Engine& engine) {
    return engine.get<ServerHttp>();
}

std::string ServerHttp::url() const {
    return engine().get<Hosts>().sibling() + "/pelmar/v1/";
}

const std::string& ServerHttp::gameId() const {
    return engine().get<Settings>().siblingGameId;
}

std::string ServerHttp::EncodeKey(std::string_view seed, std::string_view gameId, int range) {
    // The parts are joined without a separator: seed "a", game id "7" and range 12 hash the text
    // "a712".
    return MD5Sum(fmt::format("{}{}{}", seed, gameId, range));
}

std::string ServerHttp::MD5Sum(std::string_view text) {
    return md5Hex(text);
}

// The vector is copied here, so a later change of the setting does not reach an existing Crypt.
Crypt::Crypt(Engine& engine, std::string key)
    : key_(std::move(key)), vector_(engine.get<Settings>().cipherVector) {}

std::optional<std::string> Crypt::AESEncrypt256(std::string_view text) const {
    const auto bytes = encryptCbc(text, key_, vector_);
    return bytes ? std::optional(toBase64(*bytes)) : std::nullopt;
}

std::optional<std::string> Crypt::AESDecrypt256(std::string_view text) const {
    const auto bytes = fromBase64(text);
    return bytes ? decryptCbc(*bytes, key_, vector_) : std::nullopt;
}

}  // namespace vantor
