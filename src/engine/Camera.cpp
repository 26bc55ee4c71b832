/*
 * Converts between screen pixels and scene units around the camera's node, and records the camera
 * activated last in a service of the engine.
 */
#include "engine/Camera.h"

#include "engine/Engine.h"
#include "engine/Properties.h"

namespace vantor {
namespace {

struct CurrentCamera {
    Ref<Camera> camera;
};

constexpr Vec2 flipY{1, -1};

}  // namespace

Camera* Camera::current(Engine& engine) {
    Camera* camera = engine.get<CurrentCamera>().camera;
    // Deactivation does not clear the record, so liveness is checked here.
    return camera && camera->isLive() ? camera : nullptr;
}

Vec2 Camera::viewSize() const {
    return engine().screen().size() / pixelsPerUnit();
}

// On a 1280x720 screen at one pixel per unit, pixel (0, 0) lies 640 left of the node and 360 above
// it.
Vec2 Camera::toScene(Vec2 pixels) const {
    return node().sceneTransform().position +
           (pixels - engine().screen().size() / 2) * flipY / pixelsPerUnit();
}

Vec2 Camera::toPixels(Vec2 scenePoint) const {
    return engine().screen().size() / 2 +
           (scenePoint - node().sceneTransform().position) * flipY * pixelsPerUnit();
}

void Camera::load(const Properties& properties) {
    properties.read("background", background);
}

void Camera::activated() {
    engine().get<CurrentCamera>().camera = this;
}

float Camera::pixelsPerUnit() const {
    return engine().screen().size().y / (2 * orthographicSize * unitsPerWorldUnit);
}

}  // namespace vantor
