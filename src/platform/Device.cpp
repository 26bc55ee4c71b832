/*
 * Answers questions about the machine and hands links and text to the desktop. Links pass through
 * `webPageOf`, which turns them into a web address or nothing, before `open` gives them to
 * `browser`, a replaceable function. The settings are held by reference, so they must outlive the
 * device.
 */
#include "platform/Device.h"

#include <fmt/core.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "common/Text.h"
#include "engine/Engine.h"
#include "platform/Environment.h"
#include "platform/Subprocess.h"
#include "platform/Url.h"

namespace vantor {
namespace {

void openInSystemBrowser(const std::string& url) {
    if (const auto child = startProgram({"xdg-open", url})) {
        // Somebody has to wait for the child, or it would remain as a zombie; a detached thread
        // does so without holding up the game.
        std::thread([child] { waitpid(*child, nullptr, 0); }).detach();
    }
}

bool isAnyNetworkUp() {
    ifaddrs* first = nullptr;
    // If the links cannot be listed, the network counts as up.
    if (getifaddrs(&first) != 0) return true;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // The loopback link runs even on a machine that is offline, so it does not count.
        if ((link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING) return true;
    }
    return false;
}

}  // namespace

Device::Device(Engine& engine)
    : browser(openInSystemBrowser), engine_(engine), settings_(engine.get<Settings>()) {}

std::string Device::appVersion() {
    return VANTOR_VERSION;
}

int Device::appBuildCode() {
    return VANTOR_BUILD_CODE;
}

bool Device::hasApp(std::string_view id) {
    // The length is given because the literal would otherwise end at its zero. A slash would lead
    // out of the applications folder, and a zero would cut the path short.
    if (id.find_first_of(std::string_view("/\0", 2)) != id.npos) return false;
    const std::string folders =
        userDataFolder().string() + ':' + environmentValue("XDG_DATA_DIRS", "/usr/local/share:/usr/share");
    return std::ranges::any_of(split(folders, ':'), [&](std::string_view folder) {
        return access(fmt::format("{}/applications/{}.desktop", folder, id).c_str(), F_OK) == 0;
    });
}

bool Device::isNetworkReachable() const {
    return settings_.server.empty() || isLoopbackUrl(settings_.server) || isAnyNetworkUp();
}

std::string Device::storeLink(std::string_view appId) {
    return "market://details?id=" + percentEncode(appId);
}

std::string Device::webPageOf(std::string_view link) const {
    constexpr std::string_view market = "market://";
    std::string page(link);
    if (link.starts_with(market)) page.replace(0, market.size(), settings_.store + "/store/apps/");
    // Tested after the replacement, so a store setting without a web scheme also yields the empty
    // text.
    return isWebUrl(page) ? page : std::string();
}

void Device::open(std::string_view link) const {
    if (const std::string page = webPageOf(link); !page.empty()) browser(page);
}

void Device::share(std::string_view text) const {
    engine_.screen().textToCopy = text;
}

}  // namespace vantor
