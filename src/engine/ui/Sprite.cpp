/*
 * Resolves a sprite name to an entry of `Sprites`, keeps the pointer and draws that entry in the
 * widget's bounds. A null pointer stands for showing nothing.
 */
#include "engine/ui/Sprite.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Properties.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Sprites.h"

namespace vantor {

std::string_view Sprite::spriteName() const {
    return sprite_ ? std::string_view(sprite_->name) : std::string_view();
}

bool Sprite::setSprite(std::string_view name) {
    if (name == spriteName()) return true;
    const SpriteInfo* found = engine().get<Sprites>().find(name);
    if (!found && !name.empty()) {
        logError(node().path() + ": unknown sprite \"" + std::string(name) + "\"");
        return false;
    }
    // The exchange is evaluated first, so the new sprite is stored whatever the size; the size is
    // taken over only when there was no sprite before.
    if (!std::exchange(sprite_, found) && size == Vec2{}) resetToNaturalSize();
    return true;
}

void Sprite::resetToNaturalSize() {
    if (sprite_) size = sprite_->size;
}

void Sprite::draw(Canvas& canvas) const {
    if (sprite_) canvas.drawSprite(*sprite_, bounds(), color);
}

void Sprite::load(const Properties& properties) {
    if (std::string name; properties.read("sprite", name) && !name.empty()) {
        sprite_ = engine().get<Sprites>().find(name);
        if (!sprite_) properties.fail("sprite", "names the unknown sprite \"" + name + "\"");
        // Must come before `Widget::load`, so that a "size" property replaces the natural size.
        resetToNaturalSize();
    }
    Widget::load(properties);
}

}  // namespace vantor
