#pragma once

#include <string_view>

#include "engine/Component.h"

namespace vantor {

class Clock;
class Input;
class MgrGamePlay;
class PlatformToolsManager;
class RootBase;
class RootData;
class UserData;
struct StringTable;
namespace rundelLib {
class MgrTable;
}

/// A component with the game's services at hand. Include a service's own header to use it.
class GameComponent : public Component {
public:
    Clock& clock() const;
    Input& input() const;
    RootData& rootData() const;
    /// The root of the current scene.
    RootBase& root() const;
    UserData& userData() const;
    const StringTable& strings() const;
    rundelLib::MgrTable& tables() const;
    MgrGamePlay& gamePlay() const;
    PlatformToolsManager& platformTools() const;

    /// Plays one of the effects "sn1" to "sn10".
    void playFX(std::string_view name) const;
};

}  // namespace vantor
