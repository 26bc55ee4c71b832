/*
 * Finds the chosen side of the camera's view in the scene and converts it to the parent's units,
 * so that neither the camera's place nor the scales above the node shift it on the screen.
 */
#include "engine/ui/Anchor.h"

#include "engine/Camera.h"
#include "engine/Properties.h"

namespace vantor {

void Anchor::reposition() {
    const Camera* camera = Camera::current(engine());
    if (!camera || !node().parent()) return;
    // In a view of 1280 by 720, "topRight" adds (640, 360) to the camera's position; `pixelOffset`
    // is added after the halving, at full size.
    const Vec2 inScene =
        camera->node().sceneTransform().position + camera->viewSize() * side_ / 2 + pixelOffset;
    const Vec2 position = node().parent()->sceneTransform().unapply(inScene);
    // A parent that grows from scale 0 has no such position yet.
    if (position.isFinite()) node().setPosition(position);
}

void Anchor::load(const Properties& properties) {
    properties.read("side", side_,
                    {{"center", {0, 0}},
                     {"left", {-1, 0}},
                     {"right", {1, 0}},
                     {"top", {0, 1}},
                     {"bottom", {0, -1}},
                     {"topLeft", {-1, 1}},
                     {"topRight", {1, 1}},
                     {"bottomLeft", {-1, -1}},
                     {"bottomRight", {1, -1}}});
    properties.read("pixelOffset", pixelOffset);
}

}  // namespace vantor
