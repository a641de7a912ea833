#pragma once

#include <map>
#include <mutex>

#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/io/Http.h"
#include "engine/java/JavaSide.h"
#include "engine/render/RenderDevice.h"

// The test sides of the engine's seams.

struct SteppedClock : engine::Clock {
    double now() const override { return seconds; }
    double seconds = 0;
};

/// Plays nothing and remembers everything. A file that the package lacks is reported as missing.
class RecordedAudio : public engine::Audio {
public:
    /// The effects played, by file name without folder and ending, such as "EffectButton".
    std::vector<std::string> effects;
    int musicStarts = 0;
    bool areEffectsPaused = false;

    int count(const std::string& effect) const;

    void preloadEffect(const std::string& file) override;
    void unloadEffect(const std::string&) override {}
    unsigned playEffect(const std::string& file, bool loop) override;
    void stopEffect(unsigned) override {}
    void stopAllEffects() override {}
    void pauseAllEffects() override { areEffectsPaused = true; }
    void resumeAllEffects() override { areEffectsPaused = false; }

    void preloadMusic(const std::string& file) override { preloadEffect(file); }
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic() override { hasMusic_ = false; }
    void pauseMusic() override { isMusicPaused_ = true; }
    void resumeMusic() override { isMusicPaused_ = false; }
    bool isMusicPlaying() override { return hasMusic_ && !isMusicPaused_; }
    float musicVolume() override { return volume_; }
    void setMusicVolume(float volume) override { volume_ = volume; }

private:
    bool hasMusic_ = false;
    bool isMusicPaused_ = false;
    float volume_ = 1;
};

/// A Java side that has only the methods a test gives it, and notes every call.
class ScriptedJava : public engine::JavaSide {
public:
    using Method = std::function<engine::JavaValue(const engine::JavaCall&)>;

    void define(const std::string& method, Method body) { methods_[method] = std::move(body); }
    void answer(const std::string& method, engine::JavaValue value);
    std::vector<engine::JavaCall> callsTo(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(callsTo(method).size()); }

    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override;

private:
    std::map<std::string, Method> methods_;
    mutable std::mutex mutex_;
    std::vector<engine::JavaCall> calls_;
};

/// Holds every request until the test answers it.
struct ScriptedHttp : engine::HttpClient {
    void send(const engine::HttpRequest& request, Completion completion) override {
        requests.push_back(request);
        completions.push_back(std::move(completion));
    }
    void poll() override {}
    /// Answers the oldest open request.
    void reply(const engine::HttpResponse& response) { Completion{completions.at(answered++)}(response); }

    std::vector<engine::HttpRequest> requests;
    std::vector<Completion> completions;
    std::size_t answered = 0;
};

/// The real renderer without a display. It starts when first used, which most tests never do.
class OffscreenDevice : public engine::RenderDevice {
public:
    unsigned createTexture(const engine::Image& image) override { return real().createTexture(image); }
    void destroyTexture(unsigned handle) override { real().destroyTexture(handle); }
    void drawToScreen(const engine::DrawList& list, const engine::Rect& viewport) override {
        real().drawToScreen(list, viewport);
    }
    void drawToTexture(const engine::DrawList& list, engine::Texture& target) override {
        real().drawToTexture(list, target);
    }
    engine::Image readScreen(int width, int height) override { return real().readScreen(width, height); }

private:
    static engine::RenderDevice& real();
};
