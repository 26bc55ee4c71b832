#pragma once

#include <string>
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
};

}  // namespace vantor
