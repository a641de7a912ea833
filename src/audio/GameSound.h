#pragma once

#include <string>

#include "engine/core/Ref.h"

enum GameSoundEffect : int {
    EffectButton,
    EffectFall,
    EffectSelectStar,
    EffectLevelCleared,
    EffectGood,
    EffectGameOver,
    EffectReplace,
    EffectError,
    EffectCoins,
    EffectSpinBonus,
    EffectOpenGiftBox,
    EffectPropUnlock,
    EffectPropShuffle,
    EffectPropRockets,
    EffectPropBombs,
    EffectPropIncrease,
    EffectMysteryBoxDown,
    EffectMysteryBoxRewards,
    EffectGameSuccess,
    EffectCupShow,
};

enum GameSoundBackground : int { BackgroundNone, BackgroundGame };

/// Every sound of the game goes through here, and obeys the player's two switches.
class GameSound : public engine::Ref {
public:
    static GameSound* sharedGameSound();

    /// Each is empty when there is no such sound. Combo sounds run from 1 to 14.
    static std::string fileWithSoundEffect(GameSoundEffect effect);
    static std::string fileWithSoundBackground(GameSoundBackground track);
    static std::string fileWithSoundEliminateEffect(int combo);

    /// An id for stopEffect; 0 when nothing plays.
    unsigned playEffect(GameSoundEffect effect, bool loop = false);
    /// The sound for the `combo`th cat of a group; the scale stays on its top note.
    void playEliminateEffect(int combo);
    void stopEffect(unsigned id);
    void stopAllEffects();

    void preloadEffectOnEnterGame();
    void preloadEffect(GameSoundEffect effect);
    void preloadEliminateEffect(int combo);
    void preloadBackground(GameSoundBackground track);
    void unloadEffect(GameSoundEffect effect);

    /// Asking for the track that is playing does not restart it.
    void playBackground(GameSoundBackground track);
    /// Plays the track and notes `volume` as the goal of `update`.
    void fadeToBackground(GameSoundBackground track, float volume);
    void playLastBackgroundSound();
    void stopBackground();
    void pauseGameSound();
    void resumeGameSound();
    void setBackgroundVolume(float volume);

    /// Moves the music's volume towards the last fade's. No screen drives it, so the music keeps its level.
    virtual void update(float seconds);

private:
    GameSoundBackground currentBackground = BackgroundNone;
    GameSoundBackground fadeBackground = BackgroundNone;
    float fadeVolume = 0;
    GameSoundBackground lastBackground = BackgroundNone;
};

inline void playSound(GameSoundEffect effect) { GameSound::sharedGameSound()->playEffect(effect); }
