/*
 * Plays a short clip, written as raw WAV bytes, through frames of chosen length and checks when a
 * voice counts as playing.
 */
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "support/Paths.h"

namespace vantor {
namespace {

using namespace std::string_literals;

TEST(AudioTest, AVoicePlaysForItsClipsLengthInRealTimeWithoutADevice) {
    const test::TempFolder folder;
    // 250 bytes at 1000 a second, behind a chunk of odd length.
    folder.write("beep.wav",
                 "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\xe8\3\0\0\xe8\3\0\0\1\0\x08\0"
                 "LIST\1\0\0\0x\0data\xfa\0\0\0"s +
                     std::string(250, 'x'));
    // A data chunk with no format before it has to throw, whereas a clip without a file only gives
    // a voice that does not play. The s suffix keeps the zero bytes in the string.
    folder.write("noise.wav", "RIFF\0\0\0\0WAVEdata\xff\xff\xff\xff"s);
    Engine engine({.resourceFolder = folder.path()});
    engine.clock().setTimeScale(0);
    Audio& audio = engine.get<Audio>();
    const auto once = audio.addVoice("beep");
    const auto looping = audio.addVoice("beep", 1, true);
    const auto silent = audio.addVoice("missing");
    EXPECT_THROW(audio.addVoice("noise"), ResourceError);
    EXPECT_FALSE(audio.isPlaying(once));

    for (const auto voice : {once, looping, silent}) audio.play(voice);
    EXPECT_FALSE(audio.isPlaying(silent));
    // Four frames make 240 ms of the clip's 250, and the next one makes 260. Game time stands
    // still, so only real time can end the clip.
    for (int frame = 0; frame < 4; ++frame) engine.runFrame(60ms);
    EXPECT_TRUE(audio.isPlaying(once));
    engine.runFrame(20ms);
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_TRUE(audio.isPlaying(looping));
    audio.stop(looping);
    EXPECT_FALSE(audio.isPlaying(looping));
}

}  // namespace
}  // namespace vantor
