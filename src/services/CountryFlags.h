#pragma once

#include <string>
#include <string_view>

namespace vantor {

class Engine;

/// The name of a sprite with the flag of a country such as "kr", or of a neutral one for any other text.
std::string flagSprite(Engine& engine, std::string_view country);

}  // namespace vantor
