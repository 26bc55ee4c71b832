#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/GameComponent.h"

namespace vantor {

/// Plays sounds by name. An effect overlaps itself as often as it has voices; further requests are dropped.
class MgrSound : public GameComponent {
public:
    static MgrSound& instance(Engine& engine);

    /// Hears of every effect that is asked for while the sound is on, whether or not a voice is free.
    std::function<void(std::string_view name)> onRequest;

    void AddFX(const std::string& name, int count, float volume);
    void PlayFX(std::string_view name);
};

}  // namespace vantor
