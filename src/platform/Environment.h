#pragma once

#include <filesystem>
#include <string>

namespace vantor {

/// The fallback stands in for a variable that is missing or empty.
std::string environmentValue(const char* name, const std::string& fallback = {});

/// Where this user's programs keep their data.
std::filesystem::path userDataFolder();

/// Such as "ko_KR"; empty when the user has none.
std::string userLocale();

}  // namespace vantor
