/*
 * Picks a sprite name that can stand in when an object's exact sprite does not exist.
 */
#include "gameplay/ObjectSprites.h"

#include "engine/Engine.h"
#include "engine/draw/Sprites.h"

namespace vantor {

std::string_view availableObjectSprite(Engine& engine, std::string_view name) {
    constexpr std::string_view prefix = "gameplay_object_";
    auto& sprites = engine.get<Sprites>();
    if (sprites.find(name)) return name;

    // The search starts behind the prefix to skip its underscores. "gameplay_object_a_b_on" has
    // the kind "gameplay_object_a" and the state "_on", so "gameplay_object_a_on" is tried next.
    const std::size_t kindEnd = name.find('_', prefix.size());
    const std::string_view kind = name.substr(0, kindEnd);
    if (const std::size_t state = name.rfind('_'); state != name.npos && state > kindEnd) {
        // The joined name is a temporary, so the sprite's own name is returned instead of a view
        // of it.
        if (const SpriteInfo* ungrouped = sprites.find(std::string(kind).append(name.substr(state)))) {
            return ungrouped->name;
        }
    }
    return kind;
}

}  // namespace vantor
