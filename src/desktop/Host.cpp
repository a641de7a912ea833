#include "desktop/Host.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"

namespace desktop {
namespace {

using engine::Director;
using engine::Size;
using Time = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kMouseFinger = 0;
/// A stall, as while the window is dragged, counts as no more than this.
constexpr float kLongestFrame = 0.25f;

/// SDL falls back to drawing nowhere without a word; that is wanted only when it was asked for.
bool hasDisplay() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

Size sizeForDisplay() {
    constexpr float kShareOfDisplay = 0.9f;
    constexpr Size kLargest{768, 1280};
    SDL_Rect room{0, 0, 480, 800};
    SDL_GetDisplayUsableBounds(0, &room);
    const float scale = std::min({1.f, kShareOfDisplay * static_cast<float>(room.w) / kLargest.width,
                                  kShareOfDisplay * static_cast<float>(room.h) / kLargest.height});
    // Whole multiples of 3 by 5 leave no sliver of letter-box.
    return Size{3, 5} * std::floor(kLargest.height * scale / 5);
}

}  // namespace

std::string systemLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return value;
    }
    return "en";
}

bool openWithDesktop(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool Host::launch(std::optional<Size> size, std::string& error) {
    // Pictures are decoded into buffers of megabytes. With a fixed threshold each gets a mapping of its
    // own, which goes back to the system when the picture is dropped; otherwise the allocator raises the
    // threshold after the first free and keeps the next ones in a heap that only grows.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (!hasDisplay()) {
        error = "there is no display to open a window on";
        return false;
    }
    window_ =
        engine::GlWindow::open("", size.value_or(sizeForDisplay()), application_.contextAttributes(), error);
    if (!window_) {
        error = "cannot open an OpenGL ES 2 window: " + error;
        return false;
    }
    engine::RenderDevice::install(&window_->device());
    // While the first frames are drawn.
    engine::Audio::loadInBackground();
    engine::Application::setDeviceLocale(systemLocale());
    measureWindow();
    // The game lays itself out once, for the frame that it finds. A window that is wider than tall, as a
    // tiling desktop makes them, gets the portrait layout between black bars.
    Size& frame = Director::shared().view().frameSize;
    frame.width = std::min(frame.width, frame.height);
    if (!application_.didFinishLaunching()) {
        error = "the game could not start";
        return false;
    }
    measureWindow();
    SDL_SetWindowTitle(window_->native(), Director::shared().view().name.c_str());
    return true;
}

void Host::run() {
    Director& director = Director::shared();
    Time::time_point previous = Time::now();
    Time::time_point due = previous;
    while (!director.hasEnded()) {
        SDL_Event event;
        if (isInBackground_ && SDL_WaitEventTimeout(&event, 250)) handle(event);
        while (SDL_PollEvent(&event)) handle(event);
        if (isInBackground_) continue;

        const Time::time_point now = Time::now();
        director.update(std::min(Seconds(now - std::exchange(previous, now)).count(), kLongestFrame));
        if (director.draw()) window_->present();

        // The beat is kept from frame to frame, but time that was lost is not made up for.
        due = std::max(due + std::chrono::duration_cast<Time::duration>(Seconds(director.frameInterval())),
                       now);
        std::this_thread::sleep_until(due);
    }
    setInBackground(true);
}

void Host::handle(const SDL_Event& event) {
    engine::Input& input = Director::shared().input();
    switch (event.type) {
        case SDL_QUIT: return Director::shared().end();
        case SDL_WINDOWEVENT: return handle(event.window);
        case SDL_MOUSEMOTION: return input.touchMoved(kMouseFinger, toPixels(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchBegan(kMouseFinger, toPixels(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                input.touchEnded(kMouseFinger, toPixels(event.button.x, event.button.y));
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat) return;
            return input.backKey(event.type == SDL_KEYDOWN ? engine::KeyPhase::Down : engine::KeyPhase::Up);
        default: return;
    }
}

void Host::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setInBackground(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setInBackground(false);
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_EXPOSED: return measureWindow();
        default: return;
    }
}

void Host::measureWindow() {
    int width = 1;
    SDL_GetWindowSize(window_->native(), &width, nullptr);
    engine::View& view = Director::shared().view();
    view.frameSize = window_->pixelSize();
    density_ = view.frameSize.width / static_cast<float>(width);
    view.dotsPerInch = 96 * density_;
    Director::shared().invalidate();
}

void Host::setInBackground(bool isInBackground) {
    if (std::exchange(isInBackground_, isInBackground) == isInBackground) return;
    if (isInBackground) {
        application_.didEnterBackground();
    } else {
        application_.willEnterForeground();
    }
}

engine::Vec2 Host::toPixels(int x, int y) const {
    return engine::Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * density_;
}

}  // namespace desktop
