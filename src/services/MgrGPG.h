#pragma once

#include <memory>

#include "services/BaseGameService.h"
#include "shell/GameComponent.h"

namespace vantor {

/// Holds the game service, and runs its routines.
class MgrGPG : public GameComponent {
public:
    static MgrGPG& instance(Engine& engine);

    BaseGameService& gameService();

private:
    std::unique_ptr<BaseGameService> mGameService;
};

inline BaseGameService& gameService(Engine& engine) {
    return MgrGPG::instance(engine).gameService();
}

}  // namespace vantor
