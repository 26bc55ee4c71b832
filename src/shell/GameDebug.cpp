/*
 * Looks up the engine's `GameDebug` object by its type.
 */
#include "shell/GameDebug.h"

#include "engine/Engine.h"

namespace vantor {

GameDebug& GameDebug::instance(Engine& engine) {
    return engine.get<GameDebug>();
}

}  // namespace vantor
