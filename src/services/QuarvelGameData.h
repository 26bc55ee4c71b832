#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// One game of the more-games list.
struct QuarvelGameData {
    std::vector<std::string> mlistAosAllow;
    std::vector<std::string> mlistAosDeny;
    std::vector<std::string> mlistIosAllow;
    std::vector<std::string> mlistIosDeny;
    std::string mAosPackage;
    std::string mIosID;
    std::string mImgFile;
    std::string mImgUrl;
    bool hasApp = false;

    void setJsonData(const nlohmann::json& node);
};

// How the promotion's documents write their values. Each is empty for a missing key.

/// Texts joined by "|".
std::vector<std::string> listField(const nlohmann::json& object, const char* key);
/// A link that is written without its ".png".
std::string pictureLinkField(const nlohmann::json& object, const char* key);
std::string cacheFileNameOf(std::string_view link);

}  // namespace vantor
