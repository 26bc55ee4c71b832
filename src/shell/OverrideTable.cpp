/*
 * Runs a caller's table reader over a desktop file in the stage data folder, and reports whether
 * it finished.
 */
#include "shell/OverrideTable.h"

#include "engine/Engine.h"
#include "engine/Files.h"
#include "platform/Device.h"
#include "shell/Debug.h"

namespace vantor {

bool readOverrideTable(Engine& engine, std::string_view fileName, const TableReader& read) {
    const Device& device = engine.get<Device>();
    const std::filesystem::path file = device.stageDataFolder() / fileName;
    // Other devices skip the disk. A reader that throws ResourceError keeps whatever it had
    // already changed.
    const auto text = device.isDesktop() ? readFile(file) : std::nullopt;
    if (!text) return false;
    try {
        read(*text);
        return true;
    } catch (const ResourceError& error) {
        Debug::LogError(file.string() + ": " + error.what());
        return false;
    }
}

}  // namespace vantor
