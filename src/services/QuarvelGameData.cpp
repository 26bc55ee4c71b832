/*
 * Reads the promotion's conventions for lists and picture links, and fills one game entry with
 * them. `setJsonData` derives the file name from the link, so the link has to be set first.
 */
#include "services/QuarvelGameData.h"

#include "common/Text.h"
#include "editor/JsonFields.h"
#include "shell/Debug.h"

namespace vantor {

// "KR|JP" gives two entries. Empty text returns early, so that it means no entries at all.
std::vector<std::string> listField(const nlohmann::json& object, const char* key) {
    const std::string text = textField(object, key);
    if (text.empty()) return {};
    const auto pieces = split(text, '|');
    return {pieces.begin(), pieces.end()};
}

// An empty link stays empty; with the ending added, it would pass for a real one.
std::string pictureLinkField(const nlohmann::json& object, const char* key) {
    const std::string link = textField(object, key);
    return link.empty() ? link : link + ".png";
}

// "row/icon.png" becomes "icon.png".
std::string cacheFileNameOf(std::string_view link) {
    return std::string(split(link, '/').back());
}

void QuarvelGameData::setJsonData(const nlohmann::json& node) {
    mlistAosAllow = listField(node, "AOS_ALLOW_CONTRY_CODE");
    mlistAosDeny = listField(node, "AOS_DENY_CONTRY_CODE");
    mlistIosAllow = listField(node, "IOS_ALLOW_CONTRY_CODE");
    mlistIosDeny = listField(node, "IOS_DENY_CONTRY_CODE");
    mAosPackage = textField(node, "AOS_PACKAGE");
    mIosID = textField(node, "iOS_APPID");
    mImgUrl = pictureLinkField(node, "IMG_URL");
    mImgFile = cacheFileNameOf(mImgUrl);
    if (mImgUrl.empty()) Debug::LogError("QuarvelGameData.setJsonData: a game has no picture");
}

}  // namespace vantor
