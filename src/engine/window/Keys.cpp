/*
 * Translates an SDL key symbol into the engine's Key: letters by arithmetic, the rest through a
 * table in which several codes may share one key.
 */
#include "engine/window/Keys.h"

namespace vantor {

std::optional<Key> keyOf(const SDL_Keysym& symbol) {
    // Needs the letters to be the first values of Key, in alphabetical order: SDLK_c gives 2.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z) return static_cast<Key>(symbol.sym - SDLK_a);
    // A layout without Latin letters still has the letter keys in their usual places.
    if (symbol.sym > SDLK_DELETE && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return static_cast<Key>(symbol.scancode - SDL_SCANCODE_A);

    // Matched by symbol and not by scancode, so these keys follow the keyboard layout.
    static constexpr std::pair<SDL_Keycode, Key> keys[] = {
        {SDLK_LEFT, Key::Left},          {SDLK_KP_4, Key::Left},      {SDLK_RIGHT, Key::Right},
        {SDLK_KP_6, Key::Right},         {SDLK_ESCAPE, Key::Escape},  {SDLK_AC_BACK, Key::Escape},
        {SDLK_RETURN, Key::Enter},       {SDLK_KP_ENTER, Key::Enter}, {SDLK_DELETE, Key::Delete},
        {SDLK_SPACE, Key::Space},        {SDLK_PLUS, Key::Plus},      {SDLK_EQUALS, Key::Plus},
        {SDLK_KP_PLUS, Key::Plus},       {SDLK_MINUS, Key::Minus},    {SDLK_KP_MINUS, Key::Minus},
        {SDLK_BACKSPACE, Key::Backspace}};
    for (const auto& [code, key] : keys) {
        if (code == symbol.sym) return key;
    }
    return std::nullopt;
}

}  // namespace vantor
