#include "engine/EngineComponents.h"

#include "engine/Camera.h"
#include "engine/ParticleSystem.h"
#include "engine/Templates.h"
#include "engine/ui/Panel.h"

namespace vantor {

void addEngineComponents(Templates& templates) {
    templates.add<Camera>();
    templates.add<ParticleSystem>();
    templates.add<Panel>();
}

}  // namespace vantor
