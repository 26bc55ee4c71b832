/*
 * Keeps the voices and their clips, and passes playback on to an output when there is one. A
 * voice's number is its index in voices_ and also its channel at the output. Voices record when
 * they started by the real clock, so isPlaying() works without an output, and setOutput() can
 * bring a new one up to date.
 */
#include "engine/Audio.h"

#include "engine/Engine.h"

namespace vantor {
namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    // Runs from the last byte to the first, so the first ends up lowest: 10 02 00 00 in hex gives
    // 0x0210, or 528.
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<Seconds> lengthOfWav(std::string_view wav) {
    if (wav.size() < 12 || !wav.starts_with("RIFF") || wav.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = 12; at + 8 <= wav.size();) {
        const std::string_view id = wav.substr(at, 4);
        // substr() cuts an oversized length to the bytes present, so the duration counts only
        // those.
        const std::string_view chunk = wav.substr(at + 8, littleEndian(wav, at + 4));
        if (id == "fmt " && chunk.size() >= 12) bytesPerSecond = littleEndian(chunk, 8);
        // Needs the rate from an earlier "fmt " chunk: 176400 bytes at 88200 per second last 2
        // seconds.
        if (id == "data" && bytesPerSecond > 0)
            return Seconds(static_cast<double>(chunk.size()) / bytesPerSecond);
        // A chunk of odd length is followed by a padding byte.
        at += 8 + chunk.size() + chunk.size() % 2;
    }
    return std::nullopt;
}

}  // namespace

// A missing clip still gives a voice, which play() passes over in silence.
Audio::Voice Audio::addVoice(std::string_view path, float volume, bool loops) {
    const int channel = static_cast<int>(voices_.size());
    const AudioClip* clip = findClip(path);
    voices_.push_back({clip, volume, loops});
    if (clip && output_) output_->prepare(channel, *clip);
    return Voice{channel};
}

void Audio::play(Voice voice) {
    VoiceState& state = voices_.at(static_cast<std::size_t>(voice));
    if (!state.clip) return;
    state.startedAt = engine_.clock().realNow();
    if (output_) output_->play(static_cast<int>(voice), state.volume, state.loops);
}

void Audio::stop(Voice voice) {
    VoiceState& state = voices_.at(static_cast<std::size_t>(voice));
    if (std::exchange(state.startedAt, std::nullopt) && output_) output_->stop(static_cast<int>(voice));
}

bool Audio::isPlaying(Voice voice) const {
    const VoiceState& state = voices_.at(static_cast<std::size_t>(voice));
    return state.startedAt &&
           (state.loops || engine_.clock().realNow() - *state.startedAt < state.clip->length);
}

void Audio::setOutput(std::unique_ptr<AudioOutput> output) {
    output_ = std::move(output);
    for (int channel = 0; output_ && channel < std::ssize(voices_); ++channel) {
        const VoiceState& state = voices_[channel];
        if (state.clip) output_->prepare(channel, *state.clip);
        // Loops under way are started on the new output; one-shot sounds are not resumed.
        if (state.loops && state.startedAt) output_->play(channel, state.volume, true);
    }
}

const AudioClip* Audio::findClip(std::string_view path) {
    if (const auto known = clips_.find(path); known != clips_.end()) return &known->second;
    const std::string file = std::string(path) + ".wav";
    auto wav = engine_.resources().read(file);
    // The miss is not remembered, so a later voice with this path looks for the file again.
    if (!wav) return nullptr;
    const auto length = lengthOfWav(*wav);
    if (!length) throw ResourceError(file + ": not a WAV file");
    return &clips_.emplace(path, AudioClip{std::string(path), std::move(*wav), *length}).first->second;
}

}  // namespace vantor
