/*
 * Builds the engine from the settings, registers the component templates and loads the scene
 * "Entry". The hosts get a callback instead of an address, so the embedded server starts when its
 * address is first asked for and not with the game.
 */
#include "app/App.h"

#include <fmt/core.h>

#include "editor/EditorComponents.h"
#include "engine/Log.h"
#include "gameplay/GameplayComponents.h"
#include "platform/Hosts.h"
#include "play/PlayComponents.h"
#include "server/Server.h"
#include "services/ServicesComponents.h"
#include "shell/ShellComponents.h"

namespace vantor {

App::App(const Settings& settings, EngineDef def) : lock_(settings.folder), engine_(std::move(def)) {
    engine_.screen().width = settings.width;
    engine_.screen().height = settings.height;
    if (settings.device == DeviceKind::Foldable) engine_.screen().follow(settings.width, settings.height);
    const Settings& provided = engine_.provide(std::make_shared<Settings>(settings));
    engine_.provide(std::make_shared<Hosts>(provided, [this] { return embeddedServerUrl(); }));

    addShellComponents(engine_.templates());
    addGameplayComponents(engine_.templates());
    addPlayComponents(engine_.templates());
    addEditorComponents(engine_.templates());
    addServicesComponents(engine_.templates());
    engine_.loadScene("Entry");
}

// Defaulted here because the header only declares server::Server, and deleting it through the
// unique_ptr needs the complete type.
App::~App() = default;

std::string App::embeddedServerUrl() try {
    // A constructor that throws leaves the pointer empty, so the next call tries to start the
    // server again.
    if (!embeddedServer_) {
        embeddedServer_ = std::make_unique<server::Server>(
            server::ServerOptions{.dataFolder = engine_.get<Settings>().folder});
    }
    return embeddedServer_->url();
} catch (const std::runtime_error& error) {
    // Without an address each request fails, which the game takes like any server that is down.
    logError(fmt::format("Cannot start the embedded server: {}", error.what()));
    return {};
}

}  // namespace vantor
