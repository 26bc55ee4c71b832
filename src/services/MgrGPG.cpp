/*
 * Creates the game service on the first request and hands out that same object from then on.
 */
#include "services/MgrGPG.h"

#include "engine/Engine.h"
#include "services/AndroidGameService.h"

namespace vantor {

MgrGPG& MgrGPG::instance(Engine& engine) {
    return engine.get<MgrGPG>();
}

BaseGameService& MgrGPG::gameService() {
    if (!mGameService) mGameService = std::make_unique<AndroidGameService>(*this);
    return *mGameService;
}

}  // namespace vantor
