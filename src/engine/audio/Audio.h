#pragma once

#include <string>

namespace engine {

/// The seam to the loudspeaker: any number of effects and one piece of music, all named by their
/// files in the package. Without a sound device everything succeeds silently.
class Audio {
public:
    static Audio& current();
    /// Null restores the real device.
    static void install(Audio* audio);
    /// Starts loading the real device's library on a thread of its own, so that neither the first
    /// frame nor the first sound waits for it. Without this call the first sound loads it.
    static void loadInBackground();

    virtual ~Audio() = default;

    /// Called once a frame, to do a little of the work that preloading asked for.
    virtual void update() {}

    /// Makes the effect ready to play soon. What is not ready yet is made ready when it is played.
    virtual void preloadEffect(const std::string& file) = 0;
    virtual void unloadEffect(const std::string& file) = 0;
    /// An id for stopEffect; 0 when nothing plays.
    virtual unsigned playEffect(const std::string& file, bool loop) = 0;
    virtual void stopEffect(unsigned id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;

    virtual void preloadMusic(const std::string& file) = 0;
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() = 0;
    /// From 0 to 1.
    virtual float musicVolume() = 0;
    virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
