/*
 * Answers questions about the device and the build from `Device` and `Settings`, and hands links,
 * texts and pictures to `Device`. `Initialize` copies the version, the build code and the foldable
 * state into public fields, which hold their defaults until then. The country field is filled
 * separately, by `GetGDPRCountryCode`, while the other getters ask again on each call.
 */
#include "services/PlatformToolsManager.h"

#include <fmt/core.h>

#include "common/Text.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/ui/Anchor.h"
#include "platform/Cipher.h"
#include "platform/Device.h"

namespace vantor {

PlatformToolsManager& PlatformToolsManager::Instance(Engine& engine) {
    return engine.get<PlatformToolsManager>();
}

void PlatformToolsManager::Initialize() {
    clientVersion = GetAppBundleVersion();
    clientVersionCode = GetAppBuildCode();
    isiPhoneXDevice = false;
    ChecDeviceGalaxyfoldable();
}

void PlatformToolsManager::ChecDeviceGalaxyfoldable() {
    // The field is a snapshot; a later change shows up after another call.
    isGalaxyfoldable = engine_.get<Device>().kind() == DeviceKind::Foldable;
}

std::string PlatformToolsManager::GetAppBuildCode() const {
    return std::to_string(Device::appBuildCode());
}

std::string PlatformToolsManager::GetAppBundleVersion() const {
    return Device::appVersion();
}

std::string PlatformToolsManager::GetAppBundleIdentifier() const {
    return engine_.get<Settings>().bundleId;
}

std::string PlatformToolsManager::GetGDPRCoumtryCode() const {
    return engine_.get<Device>().country();
}

void PlatformToolsManager::GetGDPRCountryCode() {
    gdprCountryCode = GetGDPRCoumtryCode();
}

std::string PlatformToolsManager::GetCurrentLanguage(Engine& engine) {
    return engine.get<Device>().locale();
}

std::string PlatformToolsManager::GetDeviceUUID() const {
    // The digits are random and say nothing about the device, so a caller that needs a lasting id
    // must store it, as `MgrNative::SetUUID` does. That method also cuts its short id from the
    // last group, whose length of 12 must therefore stay.
    return toUpper(
        fmt::format("{}-{}-{}-{}-{}", randomHex(8), randomHex(4), randomHex(4), randomHex(4), randomHex(12)));
}

bool PlatformToolsManager::IsAppInstalled(std::string_view bundleID) const {
    return Device::hasApp(bundleID);
}

void PlatformToolsManager::OpenMoregame() const {
    engine_.get<Device>().open(engine_.get<Settings>().developerPage);
}

bool PlatformToolsManager::canOpenMoregame() const {
    return engine_.get<Device>().canOpen(engine_.get<Settings>().developerPage);
}

void PlatformToolsManager::shareText(std::string_view /*title*/, std::string_view text) const {
    engine_.get<Device>().share(text);
}

void PlatformToolsManager::shareImageWithText(std::string_view title, std::string_view text,
                                              std::string_view png) const {
    // The name is fixed, so a new picture replaces the one shared before.
    const std::filesystem::path file = engine_.get<Device>().dataFolder() / "ShareImage.png";
    // A failed save is logged and goes no further: the text is still shared below.
    if (const std::error_code error = replaceFile(file, png)) {
        logError(fmt::format("Cannot save {}: {}", file.string(), error.message()));
    }
    shareText(title, text);
}

void PlatformToolsManager::ResetUiAnchors(Node& root) {
    // Nodes without an `Anchor` are passed over.
    root.forEach([](const Node& node) {
        if (Anchor* anchor = node.get<Anchor>()) anchor->setEnabled(true);
    });
}

}  // namespace vantor
