#pragma once

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "platform/FolderLock.h"
#include "platform/Settings.h"

namespace vantor {

namespace server {
class Server;
}

/// The whole game, wired together and standing at its first scene. Whoever owns it runs the engine's frames.
/// Both preference stores are saved when it ends.
class App {
public:
    /// The screen's size is the settings'. Throws when another game is using their folder.
    App(const Settings& settings, EngineDef def);
    ~App();

    Engine& engine() { return engine_; }

private:
    std::string embeddedServerUrl();

    /// Held until the last save is done.
    FolderLock lock_;
    /// Outlives the engine, whose services may still be talking to it.
    std::unique_ptr<server::Server> embeddedServer_;
    Engine engine_;
};

}  // namespace vantor
