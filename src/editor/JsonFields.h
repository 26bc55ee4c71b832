#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

/// Forgiving readers for what a server sends. Each takes any value for `object`.
namespace vantor {

/// Null when there is no such key.
const nlohmann::json& field(const nlohmann::json& object, const char* key);
/// A 32-bit integer; anything else is 0, a number written as a text or with a fraction too.
int intField(const nlohmann::json& object, const char* key);
/// A text, or a number as it is written; anything else is empty.
std::string textField(const nlohmann::json& object, const char* key);

}  // namespace vantor
