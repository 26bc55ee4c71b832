#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace vantor {

/// Keeps its node on a side or corner of the view, whatever the screen's size and the scales above it.
/// Properties: "side" ("center", "left", "right", "top", "bottom", "topLeft", "topRight", "bottomLeft",
/// "bottomRight") and "pixelOffset".
class Anchor : public Component {
public:
    /// In the view's units, which are pixels on a screen 720 high; y grows upward.
    Vec2 pixelOffset;

    /// Happens by itself on activation and on every frame.
    void reposition();

private:
    void load(const Properties& properties) override;
    void activated() override { reposition(); }
    void update() override { reposition(); }

    /// -1, 0 or 1 on each axis.
    Vec2 side_;
};

}  // namespace vantor
