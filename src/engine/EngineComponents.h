#pragma once

namespace vantor {

class Templates;

/// Lets templates use the engine's own components.
void addEngineComponents(Templates& templates);

}  // namespace vantor
