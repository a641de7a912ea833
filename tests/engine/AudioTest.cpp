// The real mixer.

#include "engine/audio/Audio.h"

#include <gmock/gmock.h>

using namespace engine;

namespace {

const std::string kEffect = "Sound/EffectButton.mp3";
const std::string kMusic = "Sound/GameBG.mp3";

// Effects are numbered from 1, so 0 is free to mean that nothing plays. Resuming brings back
// paused music but must not revive music that was stopped.
TEST(Mixer, NeverRunsOutOfChannelsAndHoldsTheMusicWhilePaused) {
    // SDL reads the driver's name from the environment when it opens the audio device, so this has
    // to come before the first use of the mixer.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio& audio = Audio::current();
    for (unsigned count = 1; count <= 100; ++count) ASSERT_EQ(audio.playEffect(kEffect, true), count);
    audio.unloadEffect(kEffect);
    EXPECT_EQ(audio.playEffect("Sound/absent.mp3", false), 0U);

    audio.playMusic(kMusic, true);
    audio.pauseMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.resumeMusic();
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

// Asks for the second file of the queue before any update has run. The unloaded effect and the
// absent file, both still queued, must not upset the updates, and the unloaded one can be played
// again.
TEST(Mixer, AnEffectThatIsStillWaitingToBeDecodedPlaysAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::loadInBackground();
    Audio& audio = Audio::current();
    const std::string combo = "Sound/EliminateEffect14.mp3";
    for (const std::string& file : {kEffect, combo, std::string("Sound/absent.mp3")})
        audio.preloadEffect(file);
    audio.unloadEffect(kEffect);
    EXPECT_NE(audio.playEffect(combo, false), 0U);
    for (int frame = 0; frame < 3; ++frame) audio.update();
    EXPECT_NE(audio.playEffect(kEffect, false), 0U);
}

// Names a driver that does not exist, so no device opens; calls must then do nothing.
TEST(Mixer, StaysSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "absent", 1);
    Audio& audio = Audio::current();
    EXPECT_EQ(audio.playEffect(kEffect, false), 0U);
    audio.playMusic(kMusic, true);
    audio.pauseAllEffects();
    audio.resumeMusic();
    EXPECT_FALSE(audio.isMusicPlaying());
}

}  // namespace
