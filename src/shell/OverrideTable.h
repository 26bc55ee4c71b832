#pragma once

#include <string_view>

#include "shell/TabText.h"

namespace vantor {

class Engine;

/// On a desktop, reads the table of that name in the folder "stageData". False when there is none, or when it
/// is malformed, which is logged.
bool readOverrideTable(Engine& engine, std::string_view fileName, const TableReader& read);

}  // namespace vantor
