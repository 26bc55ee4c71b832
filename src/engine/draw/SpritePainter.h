#pragma once

#include "engine/draw/Picture.h"

namespace vantor {

class Engine;
struct SpriteInfo;

/// The sprite, stretched over that many pixels. A malformed file is a `ResourceError`.
Picture paintSprite(Engine& engine, const SpriteInfo& sprite, int width, int height);

}  // namespace vantor
