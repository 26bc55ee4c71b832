#include "engine/window/Speakers.h"

#include <SDL_loadso.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/draw/Handle.h"

namespace vantor {
namespace {

constexpr int sampleRate = 44100;
/// About 12 ms, so that a bounce is heard as it is seen.
constexpr int bufferSamples = 512;

class Speakers : public AudioOutput {
public:
    ~Speakers() override {
        chunks_.clear();
        Mix_CloseAudio();
    }

    void prepare(int channel, const AudioClip& clip) override {
        auto& chunk = chunks_[clip.path];
        if (!chunk) {
            chunk.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(clip.wav.data(), static_cast<int>(clip.wav.size())), 1));
            if (!chunk) logError(clip.path + ": " + Mix_GetError());
        }
        if (channel >= std::ssize(channels_)) {
            channels_.resize(channel + 1);
            Mix_AllocateChannels(channel + 1);
        }
        channels_[channel] = chunk.get();
    }

    void play(int channel, float volume, bool loops) override {
        Mix_Volume(channel, std::max(0, toInt(volume * MIX_MAX_VOLUME)));
        Mix_PlayChannel(channel, channels_[channel], loops ? -1 : 0);
    }

    void stop(int channel) override { Mix_HaltChannel(channel); }

private:
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
    std::vector<Mix_Chunk*> channels_;
};

/// While it lives, ALSA keeps to itself the lines it would print for each device that it fails to open.
class QuietAlsa {
public:
    QuietAlsa() { setHandler(ignore); }
    ~QuietAlsa() { setHandler(nullptr); }

private:
    static void ignore(const char*, int, const char*, int, const char*, ...) {}
    using Handler = decltype(&ignore);

    void setHandler(Handler handler) const {
        void* setter = library_ ? SDL_LoadFunction(library_.get(), "snd_lib_error_set_handler") : nullptr;
        if (setter) reinterpret_cast<int (*)(Handler)>(setter)(handler);
    }

    /// SDL's own copy; null on a system without ALSA.
    Handle<void, SDL_UnloadObject> library_{SDL_LoadObject("libasound.so.2")};
};

bool openDevice() {
    const QuietAlsa quiet;
    return Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, bufferSamples) == 0;
}

}  // namespace

std::unique_ptr<AudioOutput> openSpeakers() {
    const bool isOpen = openDevice();
    // This runs on a thread of its own, whose error buffer SDL would not free.
    SDL_TLSCleanup();
    return isOpen ? std::make_unique<Speakers>() : nullptr;
}

}  // namespace vantor
