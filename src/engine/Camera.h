#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

/// Shows the scene around its node; what lies under that node stays put on the screen. A scene has one.
/// Properties: "background" (colour).
class Camera : public Component {
public:
    /// The live camera, or null.
    static Camera* current(Engine& engine);

    /// Half the height of the view, in world units.
    float orthographicSize = 1;
    Color background{0, 0, 0};

    /// The size of the view in scene units: 720 high by default, and as wide as the screen's aspect makes it.
    Vec2 viewSize() const;
    /// Between pixels from the top left of the screen and scene units.
    Vec2 toScene(Vec2 pixels) const;
    Vec2 toPixels(Vec2 scenePoint) const;

private:
    void load(const Properties& properties) override;
    void activated() override;
    float pixelsPerUnit() const;
};

}  // namespace vantor
