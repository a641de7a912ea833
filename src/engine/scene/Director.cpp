/*
 * Runs each frame in two steps. `update` handles pending work, advances the scheduler and then
 * changes scenes; `draw` composes a list and sends it to the device only if something differs from
 * what is on screen. A scene moves from `next_` to `scene_` to `outgoing_`, and the last stays set
 * between updates only while a fade runs.
 */
#include "engine/scene/Director.h"

#include "engine/actions/Scheduler.h"
#include "engine/audio/Audio.h"
#include "engine/core/MainThread.h"
#include "engine/io/Http.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"

namespace engine {

Director& Director::shared() {
    static auto& director = immortal<Director>();
    return director;
}

Director::Director() {
    MainThread::adopt();
    overlay_->onEnter();
    overlay_->onEnterFinished();
}

void Director::replaceScene(Scene* scene, float fadeSeconds) {
    if (scene == scene_) return;
    next_ = scene;
    nextFade_ = fadeSeconds;
}

void Director::stopFrames() {
    areFramesRunning_ = false;
    input_.cancelTouches();
}

void Director::startFrames() {
    wasJustRestarted_ |= !std::exchange(areFramesRunning_, true);
    invalidate();
}

void Director::update(float seconds) {
    if (!areFramesRunning_) return;
    // The time spent stopped must not reach the scene: after a 30 second pause the step is still
    // at most one frame.
    if (std::exchange(wasJustRestarted_, false)) seconds = std::min(seconds, frameInterval_);

    MainThread::drain();
    HttpClient::current().poll();
    Audio::current().update();
    Scheduler::advance(seconds);

    fadeElapsed_ += seconds;
    // A new request cuts a running fade short. The old change must finish first, or
    // `beginSceneChange` would overwrite `outgoing_` and that scene would miss its `onExit`.
    if (outgoing_ && (next_ || fadeElapsed_ >= fadeDuration_)) finishSceneChange();
    if (next_) beginSceneChange();
    ReleasePool::drain();
}

void Director::beginSceneChange() {
    input_.cancelTouches();
    outgoing_ = std::exchange(scene_, std::exchange(next_, nullptr));
    fadeDuration_ = nextFade_;
    fadeElapsed_ = 0;
    if (outgoing_ && fadeDuration_ > 0) {
        scene_->onEnter();
    } else {
        finishSceneChange();
    }
}

void Director::finishSceneChange() {
    if (const RefPtr<Scene> old = std::exchange(outgoing_, nullptr)) {
        old->onExit();
        old->stopEverything();
    }
    // After a fade the scene has already entered; without one it enters here, once the old one has
    // exited.
    if (!scene_->isRunning()) scene_->onEnter();
    scene_->onEnterFinished();
}

const DrawList& Director::compose() {
    Renderer renderer(composed_, view_.designSize);
    if (outgoing_) {
        const float progress = fadeElapsed_ / fadeDuration_;
        (progress < 0.5f ? outgoing_ : scene_)->visit(renderer, {});
        // Black rises to full at half time and falls again: its alpha is 0.5 a quarter of the way
        // through, 1 at half and 0.5 at three quarters, so the scenes swap unseen.
        renderer.fillRect({{}, {0, 0, 0, 1 - std::abs(2 * progress - 1)}}, {{}, view_.designSize});
    } else if (scene_) {
        scene_->visit(renderer, {});
    }
    overlay_->visit(renderer, {});
    return composed_;
}

bool Director::draw() {
    if (!areFramesRunning_) return false;
    const Rect viewport = view_.viewport();
    if (compose() == onScreen_ && viewport == viewportOnScreen_ && isScreenValid_) return false;

    RenderDevice::current().drawToScreen(composed_, viewport);
    // Keeps the list just drawn for the next comparison without copying it.
    std::swap(composed_, onScreen_);
    viewportOnScreen_ = viewport;
    isScreenValid_ = true;
    return true;
}

Size windowSize() { return Director::shared().view().designSize; }

}  // namespace engine
