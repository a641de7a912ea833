#pragma once

#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"

namespace engine {

/// Runs the frames: it owns the scene on the stage, changes scenes, and advances and draws them.
/// The host calls `update` and `draw` once a frame and feeds `input()`.
class Director {
public:
    static Director& shared();

    Director();

    View& view() { return view_; }
    Input& input() { return input_; }

    /// Picture pixels to a design unit.
    float contentScale() const { return contentScale_; }
    void setContentScale(float scale) { contentScale_ = scale; }
    /// The pace that the host keeps, in seconds.
    float frameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }

    /// During a fade, the incoming scene.
    Scene* runningScene() const { return scene_; }
    /// Takes effect between frames. With a fade, the new scene enters when the fade starts, the old
    /// one fades to black in the first half and exits at the end, and the new one fades in.
    void replaceScene(Scene* scene, float fadeSeconds = 0);
    bool isChangingScene() const { return next_ || outgoing_; }
    /// Lies over every scene and hears input first; for the host's own cards.
    Node& overlay() const { return *overlay_; }

    /// While stopped, frames do nothing and no input arrives.
    void stopFrames();
    void startFrames();
    bool areFramesRunning() const { return areFramesRunning_; }
    bool acceptsInput() const { return areFramesRunning_ && !isChangingScene(); }

    /// Asks the host to quit.
    void end() { hasEnded_ = true; }
    bool hasEnded() const { return hasEnded_; }

    void update(float seconds);
    /// Describes the present frame without drawing it.
    const DrawList& compose();
    /// Draws the frame unless it would look like the last one, and tells whether it did.
    bool draw();
    /// Makes the next `draw` happen in any case, as when the window was uncovered.
    void invalidate() { isScreenValid_ = false; }

private:
    void beginSceneChange();
    void finishSceneChange();

    View view_;
    Input input_{*this};
    float contentScale_ = 1;
    float frameInterval_ = 1.f / 60;

    RefPtr<Node> overlay_ = makeOwned<Node>();
    RefPtr<Scene> scene_;
    RefPtr<Scene> next_;
    RefPtr<Scene> outgoing_;
    float nextFade_ = 0;
    float fadeDuration_ = 0;
    float fadeElapsed_ = 0;

    bool areFramesRunning_ = true;
    bool wasJustRestarted_ = false;
    bool hasEnded_ = false;

    DrawList composed_;
    DrawList onScreen_;
    Rect viewportOnScreen_;
    bool isScreenValid_ = false;
};

/// The design size of the window.
Size windowSize();

}  // namespace engine
