#pragma once

#include <SDL.h>

#include <optional>

#include "engine/Input.h"

namespace vantor {

/// None for a key that the engine does not know.
std::optional<Key> keyOf(const SDL_Keysym& symbol);

}  // namespace vantor
