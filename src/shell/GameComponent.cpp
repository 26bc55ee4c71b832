/*
 * Reaches the game's services through the engine at each call and keeps no pointer to them in the
 * component. The accessors therefore need a component that already has its engine.
 */
#include "shell/GameComponent.h"

#include "engine/Engine.h"
#include "gameplay/MgrGamePlay.h"
#include "services/PlatformToolsManager.h"
#include "shell/MgrSound.h"
#include "shell/MgrTable.h"
#include "shell/RootData.h"
#include "shell/StringTable.h"
#include "shell/UserData.h"

namespace vantor {

Clock& GameComponent::clock() const {
    return engine().clock();
}

Input& GameComponent::input() const {
    return engine().input();
}

RootData& GameComponent::rootData() const {
    return RootData::instance(engine());
}

// Follows the pointer in `RootData` anew each time, so a component that outlives a scene gets the
// root that is set now. `m_root` must not be null when this is called.
RootBase& GameComponent::root() const {
    return *rootData().m_root;
}

UserData& GameComponent::userData() const {
    return UserData::instance(engine());
}

const StringTable& GameComponent::strings() const {
    return StringTable::instance(engine());
}

rundelLib::MgrTable& GameComponent::tables() const {
    return rundelLib::MgrTable::Instance(engine());
}

MgrGamePlay& GameComponent::gamePlay() const {
    return MgrGamePlay::Instance(engine());
}

PlatformToolsManager& GameComponent::platformTools() const {
    return PlatformToolsManager::Instance(engine());
}

void GameComponent::playFX(std::string_view name) const {
    MgrSound::instance(engine()).PlayFX(name);
}

}  // namespace vantor
