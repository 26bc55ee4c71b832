#pragma once

#include <string>
#include <string_view>

namespace vantor::server {

/// The SHA-256 digest, in hexadecimal.
std::string digest(std::string_view text);

/// 128 bits that nobody can guess, in hexadecimal.
std::string randomToken();

}  // namespace vantor::server
