#pragma once

#include <SDL.h>

#include "engine/draw/Handle.h"

namespace vantor {

/// The graphics card's renderer if there is a card, else SDL's own; null when neither can draw in the window.
Handle<SDL_Renderer, SDL_DestroyRenderer> createBestRenderer(SDL_Window* window);

}  // namespace vantor
