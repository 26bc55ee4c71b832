#pragma once

#include <string_view>

#include "engine/ui/Widget.h"

namespace vantor {

struct SpriteInfo;

/// Shows a sprite by its name. A negative scale of the node flips it.
/// Properties: "sprite", and a widget's; without "size" it has the sprite's natural size.
class Sprite : public Widget {
public:
    /// Empty while it shows nothing.
    std::string_view spriteName() const;
    /// Keeps the size, unless there was neither a size nor a sprite. An empty name shows nothing; an unknown
    /// one is logged, changes nothing and gives false. Allocates nothing.
    bool setSprite(std::string_view name);
    void resetToNaturalSize();

    void draw(Canvas& canvas) const override;

private:
    void load(const Properties& properties) override;

    const SpriteInfo* sprite_ = nullptr;
};

}  // namespace vantor
