/*
 * Reads a panel's properties; only a "clip" size creates a clip, and "clipCenter" alone has no
 * effect.
 */
#include "engine/ui/Panel.h"

#include "engine/Properties.h"

namespace vantor {

void Panel::load(const Properties& properties) {
    properties.read("depth", depth);
    properties.read("alpha", alpha);
    Vec2 center;
    properties.read("clipCenter", center);
    if (Vec2 size; properties.read("clip", size)) clip = Rect::around(center, size);
}

}  // namespace vantor
