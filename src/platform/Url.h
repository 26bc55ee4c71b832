#pragma once

#include <string>
#include <string_view>

namespace vantor {

/// In lower case; empty unless the address is a well-formed http or https one.
std::string hostOf(std::string_view url);

/// True for a well-formed http or https address, and for nothing else.
bool isWebUrl(std::string_view url);

/// True when the address names this very machine.
bool isLoopbackUrl(std::string_view url);

/// Escapes all but ASCII letters, digits and "-._~", for one segment of a path or one value of a query.
std::string percentEncode(std::string_view text);

}  // namespace vantor
