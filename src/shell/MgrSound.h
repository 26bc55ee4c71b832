#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "shell/GameComponent.h"

namespace vantor {

/// Plays the clips under "Sound/" by name. An effect overlaps itself as often as it has voices; further
/// requests are dropped. Naming a sound that was never added is a programming error, and throws.
class MgrSound : public GameComponent {
public:
    static MgrSound& instance(Engine& engine);

    /// Hears of every effect that is asked for while the sound is on, whether or not a voice is free.
    std::function<void(std::string_view name)> onRequest;
    bool m_isBGMPlay = true;
    std::optional<Audio::Voice> m_PlayMent;

    void AddFX(const std::string& name, int count, float volume);
    /// Allocates nothing.
    void PlayFX(std::string_view name);
    void DelayPlayFX(std::string name, Seconds delayTime);
    /// Stops the first voice that is playing.
    void StopFX(std::string_view name);
    bool IsPlayingFX(std::string_view name) const { return firstVoice(name, true).has_value(); }

    void SetGreetingMent(std::string name) { m_GreetingMent = std::move(name); }
    void StopGreetingMent();

    void AddBGM(const std::string& name, float volume);
    void PlayBGM(const std::string& name);
    void StopBGM();
    /// The empty name asks about all music.
    bool IsPlayingBGM(const std::string& name) const;

private:
    Audio& audio() const;
    std::optional<Audio::Voice> firstVoice(std::string_view name, bool isPlaying) const;
    Routine playAfter(std::string name, Seconds delay);

    std::map<std::string, Audio::Voice> m_listBGMSound;
    std::map<std::string, std::vector<Audio::Voice>, std::less<>> m_listFXSound;
    std::string m_GreetingMent;
    std::optional<Audio::Voice> m_PlayBGM;
};

}  // namespace vantor
