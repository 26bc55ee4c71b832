/*
 * Answers the layout questions that depend on the device, using the flags of PlatformToolsManager
 * and the current screen size.
 */
#include "shell/ScreenLayout.h"

#include "engine/Engine.h"
#include "engine/ui/Anchor.h"
#include "services/PlatformToolsManager.h"

namespace vantor {
namespace {

constexpr Vec2 notchOffset{100, 0};

bool isFoldable(Engine& engine) {
    return PlatformToolsManager::Instance(engine).isGalaxyfoldable;
}

}  // namespace

void AppliedScreenSize::take(Engine& engine) {
    defaultWidth = engine.screen().width;
    defaultHeight = engine.screen().height;
}

bool AppliedScreenSize::isStale(Engine& engine) const {
    const Screen& screen = engine.screen();
    // The width starts at 0, so nothing is stale before the first take(). After that a change in
    // either dimension counts.
    return defaultWidth > 0 && (defaultWidth != screen.width || defaultHeight != screen.height) &&
           isFoldable(engine);
}

bool isWideFoldable(Engine& engine) {
    return isFoldable(engine) && engine.screen().aspect() > wideAspect;
}

void avoidNotch(Engine& engine, std::initializer_list<Anchor*> left, std::initializer_list<Anchor*> right) {
    if (!PlatformToolsManager::Instance(engine).isiPhoneXDevice) return;
    // Offsets are assigned, not added, so repeated calls do not push the anchors further: left
    // ones get x 100, right ones x -100.
    for (Anchor* anchor : left) anchor->pixelOffset = notchOffset;
    for (Anchor* anchor : right) anchor->pixelOffset = -notchOffset;
}

}  // namespace vantor
