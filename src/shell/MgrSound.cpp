/*
 * Keeps a pool of voices for each effect and one voice for each piece of music, all registered by
 * name before use. Playing an effect takes the first idle voice of its pool, and stopping takes
 * the first busy one. Both effects and music obey the sound switch in `RootData`.
 */
#include "shell/MgrSound.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Engine.h"
#include "shell/RootData.h"

namespace vantor {

MgrSound& MgrSound::instance(Engine& engine) {
    return engine.get<MgrSound>();
}

Audio& MgrSound::audio() const {
    return engine().get<Audio>();
}

void MgrSound::AddFX(const std::string& name, int count, float volume) {
    auto& voices = m_listFXSound[name];
    // Adding a name again replaces its pool.
    voices.clear();
    for (int i = 0; i < count; ++i) voices.push_back(audio().addVoice("Sound/" + name, volume));
}

std::optional<Audio::Voice> MgrSound::firstVoice(std::string_view name, bool isPlaying) const {
    const auto effect = m_listFXSound.find(name);
    if (effect == m_listFXSound.end()) throw std::out_of_range("no sound effect " + std::string(name));
    for (Audio::Voice voice : effect->second) {
        if (audio().isPlaying(voice) == isPlaying) return voice;
    }
    return std::nullopt;
}

void MgrSound::PlayFX(std::string_view name) {
    // With the sound off, the name isn't even looked up, so an unknown one doesn't throw.
    if (!rootData().m_onSound) return;
    if (onRequest) onRequest(name);
    if (const auto voice = firstVoice(name, false)) audio().play(*voice);
}

void MgrSound::DelayPlayFX(std::string name, Seconds delayTime) {
    start(playAfter(std::move(name), delayTime));
}

// Takes the name by value, because a reference could dangle during the wait. The sound switch
// counts as it stands after the delay.
Routine MgrSound::playAfter(std::string name, Seconds delay) {
    co_await gameTime(delay);
    PlayFX(name);
}

void MgrSound::StopFX(std::string_view name) {
    if (const auto voice = firstVoice(name, true)) audio().stop(*voice);
}

void MgrSound::StopGreetingMent() {
    // An empty name would make `StopFX` throw.
    if (!m_GreetingMent.empty()) StopFX(m_GreetingMent);
    m_GreetingMent.clear();
}

void MgrSound::AddBGM(const std::string& name, float volume) {
    m_listBGMSound[name] = audio().addVoice("Sound/" + name, volume, true);
}

void MgrSound::PlayBGM(const std::string& name) {
    if (!rootData().m_onSound) return;
    // Has to come before `m_PlayBGM` is replaced, or the old music would play on with nothing left
    // to stop it by.
    StopBGM();
    m_PlayBGM = m_listBGMSound.at(name);
    audio().play(*m_PlayBGM);
}

void MgrSound::StopBGM() {
    if (m_PlayBGM) audio().stop(*m_PlayBGM);
}

bool MgrSound::IsPlayingBGM(const std::string& name) const {
    return std::ranges::any_of(m_listBGMSound, [&](const auto& music) {
        return (name.empty() || music.first == name) && audio().isPlaying(music.second);
    });
}

}  // namespace vantor
