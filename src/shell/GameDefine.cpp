#include "shell/GameDefine.h"

#include "engine/Engine.h"
#include "platform/Device.h"

namespace vantor::GameDefine {
namespace {

std::string helpPage(Engine& engine, const char* path) {
    const std::string& site = engine.get<Settings>().helpSite;
    // An unset site stays empty, so that callers can still recognise a missing link; adding the
    // path would yield a bare "/hc/ko".
    return site.empty() ? site : site + path;
}

}  // namespace

std::string QUARVEL_GAMEID(Engine& engine) {
    return engine.get<Settings>().gameId;
}

std::string GOOGLE_PLAY_MARKET_URL(Engine& engine) {
    return Device::storeLink(engine.get<Settings>().bundleId);
}

std::string GOOGLE_PLAY_HTTP_URL(Engine& engine) {
    return engine.get<Device>().webPageOf(GOOGLE_PLAY_MARKET_URL(engine));
}

std::string APP_STORE_ID(Engine& engine) {
    return engine.get<Settings>().appStoreId;
}

std::string FACEBOOK_URL(Engine& engine) {
    return engine.get<Settings>().communityPage;
}

std::string YOUTUBE_URL(Engine& engine) {
    return engine.get<Settings>().videoPage;
}

std::string HELP_KO_URL(Engine& engine) {
    return helpPage(engine, "/hc/ko");
}

std::string HELP_GLOBAL_URL(Engine& engine) {
    return helpPage(engine, "/hc/en-us");
}

std::string igaworksAppKey(Engine& engine) {
    return engine.get<Settings>().analyticsAppKey;
}

std::string igaworksHashKey(Engine& engine) {
    return engine.get<Settings>().analyticsHashKey;
}

}  // namespace vantor::GameDefine
