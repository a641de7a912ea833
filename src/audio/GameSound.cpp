/*
 * Maps sound and music ids to file names and hands them to the engine's audio, checking the
 * player's switches before anything starts or resumes. Effects keep no state here beyond the id
 * returned to the caller. Music does: one field holds the track believed to be playing, another
 * the track to return to, and a third pair the goal of a fade. Stopping and preloading ignore the
 * switches.
 */
#include "audio/GameSound.h"

#include <algorithm>

#include "data/DataSource.h"
#include "engine/audio/Audio.h"
#include "engine/core/Text.h"

using namespace engine;

namespace {

constexpr int kHighestCombo = 14;

/// In the order of GameSoundEffect.
constexpr const char* kEffectFiles[] = {
    "Sound/EffectButton.mp3",       "Sound/EffectFall.mp3",     "Sound/EffectSelectStar.mp3",
    "Sound/EffectLevelCleared.mp3", "Sound/EffectGood.mp3",     "Sound/EffectGameOver.mp3",
    "Sound/EffectReplace.mp3",      "Sound/EffectError.mp3",    "Sound/coins.mp3",
    "Sound/spinBonus.mp3",          "Sound/openGiftBox.mp3",    "Sound/propUnlock.mp3",
    "Sound/propShuffle.mp3",        "Sound/propRockets.mp3",    "Sound/propBombs.mp3",
    "Sound/propIncrease.mp3",       "Sound/mysteryBoxDown.mp3", "Sound/mysteryBoxRewards.mp3",
    "Sound/gameSuccess.mp3",        "Sound/cupShow.mp3",
};

bool isMusicOn() { return appSetting().getIsSoundOn(); }

bool areEffectsOn() { return appSetting().getIsSoundEffect(); }

}  // namespace

GameSound* GameSound::sharedGameSound() {
    static auto& sound = immortal<GameSound>();
    return &sound;
}

std::string GameSound::fileWithSoundEffect(GameSoundEffect effect) {
    // The enum value is the table index, so a new effect needs its file at the same position in
    // both. Values outside the table give an empty name, which playEffect and preloadEffect check
    // for.
    return effect >= 0 && effect < std::ssize(kEffectFiles) ? kEffectFiles[effect] : "";
}

std::string GameSound::fileWithSoundBackground(GameSoundBackground track) {
    return track == BackgroundGame ? "Sound/GameBG.mp3" : "";
}

std::string GameSound::fileWithSoundEliminateEffect(int combo) {
    // Clamped at both ends: combo 20 gives file 14 and combo 0 gives file 1.
    return format("Sound/EliminateEffect%d.mp3", std::clamp(combo, 1, kHighestCombo));
}

unsigned GameSound::playEffect(GameSoundEffect effect, bool loop) {
    const std::string file = fileWithSoundEffect(effect);
    return areEffectsOn() && !file.empty() ? Audio::current().playEffect(file, loop) : 0;
}

void GameSound::playEliminateEffect(int combo) {
    // Combos below 1 must be turned away here, because the file name would be clamped to the first
    // note and still play.
    if (combo >= 1 && areEffectsOn()) Audio::current().playEffect(fileWithSoundEliminateEffect(combo), false);
}

void GameSound::stopEffect(unsigned id) { Audio::current().stopEffect(id); }

void GameSound::stopAllEffects() { Audio::current().stopAllEffects(); }

void GameSound::preloadEffectOnEnterGame() {
    for (int combo = 1; combo <= kHighestCombo; ++combo) preloadEliminateEffect(combo);
    for (const GameSoundEffect effect :
         {EffectCoins, EffectPropUnlock, EffectPropRockets, EffectPropShuffle, EffectPropBombs,
          EffectPropIncrease, EffectGameSuccess, EffectCupShow}) {
        preloadEffect(effect);
    }
}

void GameSound::preloadEffect(GameSoundEffect effect) {
    if (const std::string file = fileWithSoundEffect(effect); !file.empty())
        Audio::current().preloadEffect(file);
}

void GameSound::preloadEliminateEffect(int combo) {
    Audio::current().preloadEffect(fileWithSoundEliminateEffect(combo));
}

void GameSound::preloadBackground(GameSoundBackground track) {
    if (track == BackgroundGame) Audio::current().preloadMusic(fileWithSoundBackground(track));
}

void GameSound::unloadEffect(GameSoundEffect effect) {
    Audio::current().unloadEffect(fileWithSoundEffect(effect));
}

void GameSound::playBackground(GameSoundBackground track) {
    if (track == BackgroundNone) return stopBackground();
    // With music off, the request is dropped before lastBackground is noted. A track that is
    // already current is left to play on.
    if (!isMusicOn() || track == currentBackground) return;

    lastBackground = track;
    if (track != BackgroundGame) return;
    currentBackground = track;
    Audio::current().playMusic(fileWithSoundBackground(track), true);
}

void GameSound::fadeToBackground(GameSoundBackground track, float volume) {
    if (track == currentBackground && Audio::current().musicVolume() == volume) return;
    // Noted before playBackground, which records nothing while music is off. That way
    // playLastBackgroundSound can start the track once the switch is on.
    lastBackground = fadeBackground = track;
    fadeVolume = volume;
    playBackground(track);
}

void GameSound::playLastBackgroundSound() {
    if (!isMusicOn() || lastBackground != BackgroundGame || Audio::current().isMusicPlaying()) return;
    // Forgets the current track first; otherwise playBackground would take it for one already
    // playing and return.
    currentBackground = BackgroundNone;
    playBackground(lastBackground);
}

void GameSound::stopBackground() {
    Audio::current().stopMusic();
    // Clearing lastBackground too means playLastBackgroundSound stays silent until a track is
    // asked for again. Pausing leaves both fields alone.
    currentBackground = lastBackground = BackgroundNone;
}

void GameSound::pauseGameSound() { Audio::current().pauseMusic(); }

void GameSound::resumeGameSound() {
    if (isMusicOn()) Audio::current().resumeMusic();
}

void GameSound::setBackgroundVolume(float volume) { Audio::current().setMusicVolume(volume); }

void GameSound::update(float seconds) {
    const float volume = Audio::current().musicVolume();
    // Moves by at most `seconds`, a full volume per second, and lands exactly on the goal. With
    // goal 0.4 and a step of 0.1, volume 1 becomes 0.9, and 0.45 becomes 0.4. A negative `seconds`
    // would put the clamp's bounds in the wrong order.
    setBackgroundVolume(std::clamp(fadeVolume, volume - seconds, volume + seconds));
}
