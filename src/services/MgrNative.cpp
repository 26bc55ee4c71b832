/*
 * Fills `UserData` with the player's ids, language and country, and passes links on to `Device`.
 * The ids come from `Prefs` and are made anew when one is absent, while language and country are
 * asked of the device at each call and not stored here.
 */
#include "services/MgrNative.h"

#include <algorithm>

#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/SecurePreferences.h"
#include "services/PlatformToolsManager.h"
#include "services/QuarvelGameData.h"
#include "shell/GameDefine.h"
#include "shell/Prefs.h"
#include "shell/UserData.h"

namespace vantor {
namespace {

// An id from `GetDeviceUUID` has 36 characters, so the cut starts at 36 - 12 = 24, just behind the
// last hyphen.
constexpr std::size_t shortIdLength = 12;

// Longer prefixes have to stand before shorter ones: "zh_CN" stops at its own row, while "zh_TW"
// falls through to "zh" and gets "zh_tw".
struct Language {
    std::string_view localePrefix;
    std::string_view code;
};

/// The first match counts.
constexpr Language languages[] = {
    {"ko", "ko"}, {"ja", "ja"}, {"zh-CN", "zh_cn"}, {"zh_CN", "zh_cn"}, {"zh", "zh_tw"}, {"pt", "pt"},
    {"es", "es"}, {"id", "id"}, {"in_ID", "id"},    {"fr", "fr"},       {"de", "de"},    {"it", "it"},
    {"ru", "ru"}, {"th", "th"}, {"tr", "tr"},       {"vi", "vi"},       {"hi", "hi"},    {"", "en"},
};

}  // namespace

MgrNative& MgrNative::instance(Engine& engine) {
    return engine.get<MgrNative>();
}

void MgrNative::SetUUID() const {
    Prefs& prefs = Prefs::instance(engine_);
    UserData& user = UserData::instance(engine_);
    user.UUID = prefs.GetString(PrefsKeys::UUID);
    user.CSUUID = prefs.GetString(PrefsKeys::CSUUID);
    if (!user.UUID.empty() && !user.CSUUID.empty()) return;

    // One absent id replaces both, so that the short id stays the tail of the long one.
    user.UUID = PlatformToolsManager::Instance(engine_).GetDeviceUUID();
    user.CSUUID = user.UUID.substr(user.UUID.size() - shortIdLength);
    prefs.SetString(PrefsKeys::UUID, user.UUID);
    prefs.SetString(PrefsKeys::CSUUID, user.CSUUID);
    // Maps are uploaded under this id, so it has to outlast a crash.
    engine_.get<SecurePreferences>().save();
}

void MgrNative::SetLanguage() const {
    const std::string locale = PlatformToolsManager::GetCurrentLanguage(engine_);
    const auto matches = [&](const Language& language) { return locale.starts_with(language.localePrefix); };
    // The result needs no check against the end, because the empty prefix in the last row matches
    // any locale, even an empty one, and gives "en".
    UserData::instance(engine_).mLanguage = std::ranges::find_if(languages, matches)->code;
}

void MgrNative::SetLocale() const {
    UserData::instance(engine_).mLocale = PlatformToolsManager::Instance(engine_).GetGDPRCoumtryCode();
}

bool MgrNative::hasIntentForPackage(const QuarvelGameData& data) const {
    return PlatformToolsManager::Instance(engine_).IsAppInstalled(data.mAosPackage);
}

void MgrNative::startBrowser(std::string_view url) const {
    engine_.get<Device>().open(url);
}

bool MgrNative::canStartBrowser(std::string_view url) const {
    return engine_.get<Device>().canOpen(url);
}

void MgrNative::showShareVia() const {
    if (canShare()) engine_.get<Device>().share(GameDefine::GOOGLE_PLAY_HTTP_URL(engine_));
}

bool MgrNative::canShare() const {
    return !GameDefine::GOOGLE_PLAY_HTTP_URL(engine_).empty();
}

}  // namespace vantor
