/*
 * Plays effects and music through SDL_mixer, whose functions are looked up at run time. mixer()
 * hands out the loaded function table, waiting for the background load if one was begun and
 * loading on the spot if not. The audio device is opened separately, when an effect or music is
 * first needed, and the outcome is kept. Preloaded effects queue up until update() decodes them,
 * while playEffect() decodes a missing one at once. Calls that stop, pause or resume sound do
 * nothing until the device is open.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/MissingResource.h"
#include "engine/core/Ref.h"
#include "engine/core/SharedLibrary.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

constexpr int kSampleRate = 44100;
// At 44100 frames a second this buffer holds about 23 milliseconds of sound.
constexpr int kBufferFrames = 1024;
constexpr int kChannels = 24;

/// The mixer, and the codecs that it brings, are opened apart from start-up, on a thread of their own
/// or when sound is first wanted: loading them would hold up the first frame by tens of milliseconds.
struct Mixer {
    void load() {
        SharedLibrary& library = library_.emplace("libSDL2_mixer-2.0.so.0");
        // Binding stops at the first function not found. `isReady` then stays false, and
        // isAvailable() never opens the device.
        isReady =
            library.bind(openAudio, "Mix_OpenAudio") &&
            library.bind(allocateChannels, "Mix_AllocateChannels") && library.bind(loadWav, "Mix_LoadWAV") &&
            library.bind(freeChunk, "Mix_FreeChunk") && library.bind(loadMusic, "Mix_LoadMUS") &&
            library.bind(freeMusic, "Mix_FreeMusic") && library.bind(groupAvailable, "Mix_GroupAvailable") &&
            library.bind(groupOldest, "Mix_GroupOldest") && library.bind(playChannel, "Mix_PlayChannel") &&
            library.bind(haltChannel, "Mix_HaltChannel") && library.bind(pause, "Mix_Pause") &&
            library.bind(resume, "Mix_Resume") && library.bind(playMusic, "Mix_PlayMusic") &&
            library.bind(haltMusic, "Mix_HaltMusic") && library.bind(pauseMusic, "Mix_PauseMusic") &&
            library.bind(resumeMusic, "Mix_ResumeMusic") && library.bind(playingMusic, "Mix_PlayingMusic") &&
            library.bind(pausedMusic, "Mix_PausedMusic") && library.bind(volumeMusic, "Mix_VolumeMusic");
    }

    std::optional<SharedLibrary> library_;
    bool isReady = false;
    decltype(&Mix_OpenAudio) openAudio;
    decltype(&Mix_AllocateChannels) allocateChannels;
    decltype(&Mix_LoadWAV) loadWav;
    decltype(&Mix_FreeChunk) freeChunk;
    decltype(&Mix_LoadMUS) loadMusic;
    decltype(&Mix_FreeMusic) freeMusic;
    decltype(&Mix_GroupAvailable) groupAvailable;
    decltype(&Mix_GroupOldest) groupOldest;
    decltype(&Mix_PlayChannel) playChannel;
    decltype(&Mix_HaltChannel) haltChannel;
    decltype(&Mix_Pause) pause;
    decltype(&Mix_Resume) resume;
    decltype(&Mix_PlayMusic) playMusic;
    decltype(&Mix_HaltMusic) haltMusic;
    decltype(&Mix_PauseMusic) pauseMusic;
    decltype(&Mix_ResumeMusic) resumeMusic;
    decltype(&Mix_PlayingMusic) playingMusic;
    decltype(&Mix_PausedMusic) pausedMusic;
    decltype(&Mix_VolumeMusic) volumeMusic;
};

/// Made before any thread fills it, so that it is never only another thread's to reach.
Mixer& unloadedMixer() {
    static auto& storage = immortal<Mixer>();
    return storage;
}

// A valid future means that a background load has been started, though not that it is done.
std::shared_future<void>& mixerOnItsWay() {
    static std::shared_future<void> loading;
    return loading;
}

// The static's initialiser runs once, so the wait or the load happens on the first call and later
// calls return directly. Waiting on the future also makes what the loading thread wrote visible
// here.
Mixer& mixer() {
    static Mixer& loaded = []() -> Mixer& {
        if (mixerOnItsWay().valid()) {
            mixerOnItsWay().wait();
        } else {
            unloadedMixer().load();
        }
        return unloadedMixer();
    }();
    return loaded;
}

/// How long a frame may spend decoding preloaded effects, beyond the first one.
constexpr auto kDecodingPerFrame = std::chrono::milliseconds(3);

class MixerAudio : public Audio {
public:
    void update() override {
        const auto start = std::chrono::steady_clock::now();
        // effect() takes each name off the list, so the loop moves on even when decoding fails.
        // The clock is read after the work, so at least one effect is decoded however slow it is.
        while (!waiting_.empty() && isAvailable()) {
            effect(waiting_.front());
            if (std::chrono::steady_clock::now() - start > kDecodingPerFrame) break;
        }
    }

    // Decoding waits for the frames, a few effects at a time: a screen may preload dozens at once.
    void preloadEffect(const std::string& file) override {
        if (!effects_.contains(file) && std::ranges::find(waiting_, file) == waiting_.end()) {
            waiting_.push_back(file);
        }
    }
    void unloadEffect(const std::string& file) override {
        std::erase(waiting_, file);
        effects_.erase(file);
    }

    // Returns 0 when nothing plays; other ids count up from 1 with each sound started.
    unsigned playEffect(const std::string& file, bool loop) override {
        Mix_Chunk* chunk = effect(file);
        if (!chunk) return 0;
        // When every channel is busy the oldest sound gives way: the newest is the one that matters.
        int channel = mixer().groupAvailable(-1);
        if (channel < 0) channel = mixer().groupOldest(-1);
        channel = mixer().playChannel(channel, chunk, loop ? -1 : 0);
        // The new id replaces the one the channel had, so stopEffect() with the older id can't cut
        // off the newer sound.
        return channel < 0 ? 0 : channelIds_.at(channel) = ++lastId_;
    }

    void stopEffect(unsigned id) override {
        // Channels not yet used hold id 0, so 0 must match nothing.
        for (int channel = 0; id != 0 && channel < kChannels; ++channel) {
            if (channelIds_[channel] == id) mixer().haltChannel(channel);
        }
    }
    void stopAllEffects() override { whenOpen(&Mixer::haltChannel, -1); }
    void pauseAllEffects() override { whenOpen(&Mixer::pause, -1); }
    void resumeAllEffects() override { whenOpen(&Mixer::resume, -1); }

    void preloadMusic(const std::string& file) override {
        // Music already loaded is kept. `musicFile_` is set even when loading fails, so asking
        // again for the same file neither retries nor reports it.
        if (!isAvailable() || file == musicFile_) return;
        musicFile_ = file;
        music_.reset(mixer().loadMusic(Files::find(file).c_str()));
        if (!music_) MissingResource::report("music", file);
    }

    void playMusic(const std::string& file, bool loop) override {
        preloadMusic(file);
        if (!music_) return;
        // A volume set before the device was open was merely stored, so it is handed to the mixer
        // now.
        setMusicVolume(musicVolume_);
        // Music counts plays, so 1 means once; playChannel() above counts extra repeats, so there
        // 0 means once. In both, -1 loops without end.
        mixer().playMusic(music_.get(), loop ? -1 : 1);
    }
    void stopMusic() override { whenOpen(&Mixer::haltMusic); }
    void pauseMusic() override { whenOpen(&Mixer::pauseMusic); }
    void resumeMusic() override { whenOpen(&Mixer::resumeMusic); }
    bool isMusicPlaying() override { return music_ && mixer().playingMusic() && !mixer().pausedMusic(); }

    float musicVolume() override { return musicVolume_; }
    void setMusicVolume(float volume) override {
        musicVolume_ = std::clamp(volume, 0.f, 1.f);
        // SDL_mixer's full volume is 128, so 0.5 becomes 64.
        whenOpen(&Mixer::volumeMusic, static_cast<int>(musicVolume_ * MIX_MAX_VOLUME));
    }

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const { mixer().freeChunk(chunk); }
    };
    struct FreeMusic {
        void operator()(Mix_Music* music) const { mixer().freeMusic(music); }
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    bool isAvailable() {
        // Opening the device can take a while, so it waits until sound is first wanted.
        if (!isOpen_) {
            // Each step needs the one before it, and the first failure ends the chain. The result
            // is stored either way, so a failed opening is not tried again.
            isOpen_ = mixer().isReady && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      mixer().openAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) == 0 &&
                      mixer().allocateChannels(kChannels) > 0;
        }
        return *isOpen_;
    }

    template <class Function, class... Args>
    void whenOpen(Function Mixer::*function, Args... args) {
        // An unset `isOpen_` counts as closed, so stopping or pausing never opens the device.
        if (isOpen_.value_or(false) && mixer().*function) (mixer().*function)(args...);
    }

    // By value: the name may be one of those waiting, which this takes off the list.
    Mix_Chunk* effect(std::string file) {  // NOLINT(performance-unnecessary-value-param)
        std::erase(waiting_, file);
        if (!isAvailable()) return nullptr;
        auto found = effects_.find(file);
        if (found == effects_.end()) {
            // A failed load is stored as a null chunk, so it is reported once and not tried again
            // until unloadEffect() removes the entry.
            found = effects_.emplace(file, Chunk(mixer().loadWav(Files::find(file).c_str()))).first;
            if (!found->second) MissingResource::report("sound", file);
        }
        return found->second.get();
    }

    // Unset until the first attempt to open the device, then true or false for good.
    std::optional<bool> isOpen_;
    std::map<std::string, Chunk> effects_;
    std::deque<std::string> waiting_;
    std::array<unsigned, kChannels> channelIds_{};
    unsigned lastId_ = 0;
    std::unique_ptr<Mix_Music, FreeMusic> music_;
    std::string musicFile_;
    float musicVolume_ = 1;
};

Audio* installed = nullptr;

}  // namespace

Audio& Audio::current() {
    static auto& device = immortal<MixerAudio>();
    return installed ? *installed : device;
}

// The installed object is not owned, so it must outlive its use here. Passing null brings back the
// built-in device.
void Audio::install(Audio* audio) { installed = audio; }

void Audio::loadInBackground() {
    // A second call finds the future valid and leaves the first load alone.
    if (mixerOnItsWay().valid()) return;
    Mixer& storage = unloadedMixer();
    mixerOnItsWay() = std::async(std::launch::async, [&storage] { storage.load(); }).share();
}

}  // namespace engine
