#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "foundation/language/MVLanguageHelper.h"
#include "support/Process.h"
#include "support/Seams.h"

struct StageOptions {
    /// The screen, in pixels.
    engine::Size frame{480, 800};
    /// Not set leaves the choice to the save and the device.
    morvek::MVLanguageType language = morvek::LanguageNotSet;
    unsigned seed = 1;
    /// Seconds since 1970. The time zone is UTC, and this is noon on Monday 2 March 2026.
    double date = 1772452800;
    /// Empty for a fresh folder that goes with the stage.
    std::string saveFolder{};
};

/// The engine, set up as the game sets it up, with an empty scene and the test side of every seam.
/// Time passes only when the test says so, and a resource that the package lacks fails the test.
///
/// There is one stage to a process; CTest gives each test its own, and inOwnProcess gives more.
/// Whatever is created and not stored dies with the next frame.
class Stage {
public:
    static constexpr float kFrame = 1.f / 60;

    explicit Stage(const StageOptions& options = {});
    Stage(const Stage&) = delete;
    ~Stage();

    engine::Scene* scene() const { return engine::Director::shared().runningScene(); }
    template <class T>
    T* add(T* node) {
        scene()->addChild(node);
        return node;
    }

    // Time

    void step(float seconds = kFrame);
    /// Runs the nearest whole number of frames.
    void wait(float seconds, float frame = kFrame);
    /// Runs frames until `condition` holds and returns the seconds that took. Giving up fails the test.
    float waitUntil(const std::function<bool()>& condition, float limit = 60);
    /// Called at the end of every frame.
    std::function<void()> afterFrame;

    // Input. Points are in world coordinates, and a tap or a key is followed by one frame.

    void press(engine::Vec2 point, int finger = 0);
    void drag(engine::Vec2 point, int finger = 0);
    void release(engine::Vec2 point, int finger = 0);
    void tapAt(engine::Vec2 point);
    void tap(const engine::Node* node);
    /// Taps the middle of the topmost sprite that shows `picture`; there must be one.
    void tap(const std::string& picture);
    void back();

    // Looking. A `picture` is a frame or file name, or a caption's prefix without its language.

    /// The visible sprites that show it, topmost first.
    std::vector<engine::Sprite*> sprites(const std::string& picture) const;
    bool shows(const std::string& picture) const { return !sprites(picture).empty(); }
    /// The texts of all visible labels of any kind.
    std::vector<std::string> texts() const;

    /// Every T on the stage, visible or not, in drawing order.
    template <class T>
    std::vector<T*> all() const {
        std::vector<T*> found;
        for (engine::Node* node : nodes()) {
            if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    /// The topmost T; null when there is none.
    template <class T>
    T* find() const {
        const std::vector<T*> found = all<T>();
        return found.empty() ? nullptr : found.back();
    }

    /// The screen as the real renderer draws it.
    engine::Image capture();
    /// Writes it to screenshots/`name`.png in the build folder.
    void screenshot(const std::string& name);

    /// Runs `body` and returns what it found missing, instead of failing on it.
    std::vector<std::string> missingDuring(const std::function<void()>& body);

    SteppedClock clock;
    RecordedAudio audio;
    ScriptedJava java;
    ScriptedHttp http;

private:
    std::vector<engine::Node*> nodes() const;

    TemporaryFolder freshFolder_;
};
