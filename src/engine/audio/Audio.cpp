#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/MissingResource.h"
#include "engine/core/Ref.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;

class MixerAudio : public Audio {
public:
    void preloadEffect(const std::string& file) override { effect(file); }
    void unloadEffect(const std::string& file) override { effects_.erase(file); }

    unsigned playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* chunk = effect(file);
        if (!chunk) return 0;
        // When every channel is busy the oldest sound gives way: the newest is the one that matters.
        int channel = Mix_GroupAvailable(-1);
        if (channel < 0) channel = Mix_GroupOldest(-1);
        channel = Mix_PlayChannel(channel, chunk, loop ? -1 : 0);
        return channel < 0 ? 0 : channelIds_.at(channel) = ++lastId_;
    }

    void stopEffect(unsigned id) override {
        for (int channel = 0; id != 0 && channel < kChannels; ++channel) {
            if (channelIds_[channel] == id) Mix_HaltChannel(channel);
        }
    }
    void stopAllEffects() override { whenOpen(Mix_HaltChannel, -1); }
    void pauseAllEffects() override { whenOpen(Mix_Pause, -1); }
    void resumeAllEffects() override { whenOpen(Mix_Resume, -1); }

    void preloadMusic(const std::string& file) override {
        if (!isAvailable() || file == musicFile_) return;
        musicFile_ = file;
        music_.reset(Mix_LoadMUS(Files::find(file).c_str()));
        if (!music_) MissingResource::report("music", file);
    }

    void playMusic(const std::string& file, bool loop) override {
        preloadMusic(file);
        if (!music_) return;
        setMusicVolume(musicVolume_);
        Mix_PlayMusic(music_.get(), loop ? -1 : 1);
    }
    void stopMusic() override { whenOpen(Mix_HaltMusic); }
    void pauseMusic() override { whenOpen(Mix_PauseMusic); }
    void resumeMusic() override { whenOpen(Mix_ResumeMusic); }
    bool isMusicPlaying() override { return music_ && Mix_PlayingMusic() && !Mix_PausedMusic(); }

    float musicVolume() override { return musicVolume_; }
    void setMusicVolume(float volume) override {
        musicVolume_ = std::clamp(volume, 0.f, 1.f);
        whenOpen(Mix_VolumeMusic, static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
    }

private:
    using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    bool isAvailable() {
        // Opening the device can take a while, so it waits until sound is first wanted.
        if (!isOpen_) {
            isOpen_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0 &&
                      Mix_AllocateChannels(kChannels) > 0;
        }
        return *isOpen_;
    }

    template <class Function, class... Args>
    void whenOpen(Function function, Args... args) {
        if (isOpen_.value_or(false)) function(args...);
    }

    Mix_Chunk* effect(const std::string& file) {
        if (!isAvailable()) return nullptr;
        auto found = effects_.find(file);
        if (found == effects_.end()) {
            found =
                effects_.emplace(file, Chunk(Mix_LoadWAV(Files::find(file).c_str()), Mix_FreeChunk)).first;
            if (!found->second) MissingResource::report("sound", file);
        }
        return found->second.get();
    }

    std::optional<bool> isOpen_;
    std::map<std::string, Chunk> effects_;
    std::array<unsigned, kChannels> channelIds_{};
    unsigned lastId_ = 0;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music_{nullptr, Mix_FreeMusic};
    std::string musicFile_;
    float musicVolume_ = 1;
};

Audio* installed = nullptr;

}  // namespace

Audio& Audio::current() {
    static auto& device = immortal<MixerAudio>();
    return installed ? *installed : device;
}

void Audio::install(Audio* audio) { installed = audio; }

}  // namespace engine
