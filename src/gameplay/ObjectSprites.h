#pragma once

#include <string_view>

namespace vantor {

class Engine;

/// The name of an object's sprite if there is such a sprite. A stage may hold any sub-kind, so otherwise it
/// is a name of the same kind: "KIND_GROUP_STATE" falls back to "KIND_STATE", and anything else to "KIND".
std::string_view availableObjectSprite(Engine& engine, std::string_view name);

}  // namespace vantor
