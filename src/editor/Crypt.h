#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"

namespace vantor {

/// What the server of our sibling game wants to see of a client.
class ServerHttp : public Component {
public:
    static ServerHttp& instance(Engine& engine);

    std::string url() const;
    const std::string& gameId() const;

    static std::string EncodeKey(std::string_view seed, std::string_view gameId, int range);
    static std::string MD5Sum(std::string_view text);
};

/// Turns a text into Base64 cipher text and back. Both fail unless the key has 32 bytes and the setting with
/// the cipher's vector has 16.
class Crypt {
public:
    Crypt(Engine& engine, std::string key);

    std::optional<std::string> AESEncrypt256(std::string_view text) const;
    std::optional<std::string> AESDecrypt256(std::string_view text) const;

private:
    std::string key_;
    std::string vector_;
};

}  // namespace vantor
