/*
 * Tests the packaged sounds and the player that chooses among them. The first two tests decode
 * files with SDL_mixer into mono float samples and measure level, peak and loop points; the last
 * drives GameSound and reads what the game's audio object recorded.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include "audio/GameSound.h"
#include "engine/io/Files.h"
#include "support/Game.h"

using testing::ElementsAre;

namespace {

constexpr int kRate = 44100;

/// A sound of the package as the player's mixer decodes it.
std::vector<float> decode(const std::string& file) {
    // The dummy driver needs no sound hardware. It has to be chosen before the device opens, which
    // happens once, on the first call.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    static const bool isOpen = Mix_OpenAudioDevice(kRate, AUDIO_F32SYS, 1, 1024, nullptr, 0) == 0;
    Mix_Chunk* chunk = isOpen ? Mix_LoadWAV(engine::Files::find(file).c_str()) : nullptr;
    if (!chunk) throw std::runtime_error("cannot decode " + file);
    // The device was opened for native floats with no changes allowed, so the chunk's bytes can be
    // read as floats; alen counts bytes.
    const auto* first = reinterpret_cast<const float*>(chunk->abuf);
    std::vector<float> samples(first, first + chunk->alen / sizeof(float));
    Mix_FreeChunk(chunk);
    return samples;
}

/// In decibels, over `length` samples from `start`.
double loudness(const std::vector<float>& samples, std::size_t start, std::size_t length) {
    double power = 0;
    for (std::size_t i = start; i < std::min(start + length, samples.size()); ++i)
        power += samples[i] * samples[i];
    // A constant 0.1 gives -20. A window that runs past the end is still divided by its full
    // length, so the lacking part counts as silence.
    return 10 * std::log10(power / static_cast<double>(length));
}

TEST(Sounds, AreUnclippedAndLevelWithEachOther) {
    std::vector<std::string> files{GameSound::fileWithSoundBackground(BackgroundGame)};
    for (int id = EffectButton; id <= EffectCupShow; ++id)
        files.push_back(GameSound::fileWithSoundEffect(GameSoundEffect(id)));
    for (int combo = 1; combo <= 14; ++combo) files.push_back(GameSound::fileWithSoundEliminateEffect(combo));

    for (const std::string& file : files) {
        const std::vector<float> samples = decode(file);
        double loudest = -100;
        // Windows of 0.2 seconds start every 0.02 seconds, so the loudest stretch is found
        // wherever it lies; silent windows give minus infinity and lose every comparison.
        for (std::size_t at = 0; at < samples.size(); at += kRate / 50)
            loudest = std::max(loudest, loudness(samples, at, kRate / 5));
        EXPECT_NEAR(loudest, -23, 2.5) << file;
        // Comparing squares finds the largest swing in either direction.
        EXPECT_LT(std::abs(*std::max_element(samples.begin(), samples.end(),
                                             [](float a, float b) { return a * a < b * b; })),
                  0.55f)
            << file;
    }
}

TEST(Sounds, MusicLoopsWithoutAGapOrAClick) {
    const std::vector<float> music = decode("Sound/GameBG.mp3");
    // 96 beats at 100 a minute, to the sample: any padding would be heard as a stumble.
    EXPECT_EQ(music.size(), kRate * 576 / 10);
    // When the music loops, the first sample follows the last, and a jump between them would
    // click.
    EXPECT_NEAR(music.front(), music.back(), 0.01);
    // About 2 milliseconds at either end must carry sound, so silence there fails.
    EXPECT_GT(loudness(music, 0, 100), -50);
    EXPECT_GT(loudness(music, music.size() - 100, 100), -50);
}

TEST(GameSound, ObeysTheTwoSwitches) {
    Game game;
    GameSound* sound = GameSound::sharedGameSound();
    for (const int combo : {0, 1, 15}) sound->playEliminateEffect(combo);
    EXPECT_EQ(sound->playEffect(GameSoundEffect(20)), 0U);
    appSetting().setIsSoundEffect(false);
    EXPECT_EQ(sound->playEffect(EffectButton), 0U);
    // Combo 0 adds nothing and 15 is held to 14. Neither the effect numbered 20 nor the one asked
    // for with effects off appears.
    EXPECT_THAT(game.audio.effects, ElementsAre("EliminateEffect1", "EliminateEffect14"));

    sound->fadeToBackground(BackgroundGame, 0.2f);
    // Asking again for the music already chosen must not start it anew.
    sound->fadeToBackground(BackgroundGame, 0.7f);
    EXPECT_EQ(game.audio.musicStarts, 1);
    appSetting().setIsSoundOn(false);
    // Stopped first, so that music playing at the end could only come from the request made while
    // the switch is off.
    sound->stopBackground();
    sound->fadeToBackground(BackgroundGame, 1);
    EXPECT_FALSE(game.audio.isMusicPlaying());
}

}  // namespace
