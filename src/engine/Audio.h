#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"

namespace vantor {

class Engine;

struct AudioClip {
    /// As it was asked for: "Sound/sn1".
    std::string path;
    /// The content of its WAV file.
    std::string wav;
    Seconds length{};
};

/// Where voices are heard. Each voice has a channel of its own, counted from 0.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Comes before the channel's first `play`. The clip outlives the output.
    virtual void prepare(int channel, const AudioClip& clip) = 0;
    virtual void play(int channel, float volume, bool loops) = 0;
    virtual void stop(int channel) = 0;
};

/// A service that plays clips. It keeps time by the engine's real-time clock, so the game behaves the same
/// with and without an output.
class Audio {
public:
    /// Names a voice for as long as the engine lives.
    enum class Voice : int {};

    explicit Audio(Engine& engine) : engine_(engine) {}

    /// A voice for the clip at a path such as "Sound/sn1". With a missing clip it is silent and never
    /// playing; a malformed one is a `ResourceError`.
    Voice addVoice(std::string_view path, float volume = 1, bool loops = false);

    /// From the start, also if it is playing. Allocates nothing.
    void play(Voice voice);
    void stop(Voice voice);
    bool isPlaying(Voice voice) const;

    void setOutput(std::unique_ptr<AudioOutput> output);

private:
    struct VoiceState {
        const AudioClip* clip;
        float volume;
        bool loops;
        std::optional<Seconds> startedAt;
    };

    const AudioClip* findClip(std::string_view path);

    Engine& engine_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<VoiceState> voices_;
    std::unique_ptr<AudioOutput> output_;
};

}  // namespace vantor
