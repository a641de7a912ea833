// The desktop's window and frame loop, fed with the events that a desktop would send.

#include "desktop/Host.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <csignal>
#include <ctime>
#include <thread>

#include "engine/core/Text.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/MVResolutionHelper.h"

using namespace engine;

namespace {

using Log = std::vector<std::string>;

// Writes down what reaches the scene. Only the end of a touch is logged, so a whole click makes
// one entry.
struct Listener : Layer {
    explicit Listener(Log& log) : log(log) {
        setTouchEnabled(true);
        setBackKeyEnabled(true);
    }
    void onTouchEnded(const Touch& touch) override {
        log.push_back(format("tap %.0f %.0f", touch.location.x, touch.location.y));
    }
    bool onBackKey(KeyPhase phase) override {
        log.emplace_back(phase == KeyPhase::Down ? "key down" : "key up");
        return true;
    }

    // Refers to the application's log, so entries of the layer and of the application keep their
    // common order.
    Log& log;
};

struct LoggedApplication : Application {
    bool didFinishLaunching() override {
        Director::shared().view().designSize =
            morvek::MVResolutionHelper::sharedResolutionHelper()->getDesignResolution();
        Director::shared().replaceScene(Scene::create(makePooled<Listener>(log)));
        return true;
    }
    void didEnterBackground() override { log.emplace_back("background"); }
    void willEnterForeground() override { log.emplace_back("foreground"); }

    Log log;
};

// SDL copies the event into its queue, so a local one is enough here and in the helpers below.
void sendWindowEvent(SDL_WindowEventID kind) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

void sendClick(Uint8 button, int x, int y) {
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event event{};
        event.button.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        SDL_PushEvent(&event);
    }
}

// A key held down arrives as further key-down events marked as repeats, which isRepeat imitates.
void sendKey(Uint32 type, SDL_Keycode key, bool isRepeat = false) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = isRepeat;
    SDL_PushEvent(&event);
}

TEST(Host, LetterBoxesAWideWindowPassesInputOnAndLeavesThroughTheBackground) {
    // Lets the test run without a display. SDL reads the variable when its video part starts, so
    // it must be set before launch.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::signal(SIGINT, SIG_DFL);  // A shell starts background jobs with it ignored.
    static LoggedApplication application;
    static desktop::Host host(application);
    std::string error;
    ASSERT_TRUE(host.launch(Size{1000, 400}, error)) << error;
    // The design is 3 wide to 5 high, so a height of 400 allows a width of 240. The remaining 760
    // are split into bars of 380.
    EXPECT_EQ(Director::shared().view().viewport(), (Rect{{380, 0}, {240, 400}}));

    // The events are sent from within the running loop, because run() does not return before the
    // signal at their end.
    Director::shared().overlay().after(0.02f, [] {
        sendClick(SDL_BUTTON_LEFT, 430, 100);
        sendClick(SDL_BUTTON_LEFT, 100, 100);
        sendClick(SDL_BUTTON_RIGHT, 430, 100);
        sendKey(SDL_KEYDOWN, SDLK_SPACE);
        sendKey(SDL_KEYDOWN, SDLK_ESCAPE);
        sendKey(SDL_KEYDOWN, SDLK_ESCAPE, true);
        sendKey(SDL_KEYUP, SDLK_ESCAPE);
        for (const auto kind : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN,
                                SDL_WINDOWEVENT_RESTORED}) {
            sendWindowEvent(kind);
        }
        std::raise(SIGINT);
    });
    // The click at 430, 100 is 50 pixels into the picture. Taken at the pixel's centre and with
    // two design units to a pixel, that is 50.5 * 2 = 101 across and (400 - 100.5) * 2 = 599 up
    // from the bottom. The click on the bar, the right click, the space bar and the repeated key
    // leave no entry. Minimized and hidden together make one "background", shown and restored one
    // "foreground", and the signal adds the last "background" on the way out.
    host.run();
    EXPECT_THAT(application.log, testing::ElementsAre("tap 101 599", "key down", "key up", "background",
                                                      "foreground", "background"));
}

TEST(Host, OpensAResizablePortraitWindowThatFitsTheDisplay) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    static LoggedApplication application;
    static desktop::Host host(application);
    std::string error;
    // Without a given size the host picks one from the display.
    ASSERT_TRUE(host.launch(std::nullopt, error)) << error;

    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    const Size frame = Director::shared().view().frameSize;
    // Compares the ratio of 3 to 5 by multiplying crosswise, which avoids a rounded quotient: 240
    // by 400 gives 1200 on both sides.
    EXPECT_EQ(frame.width * 5, frame.height * 3);
    EXPECT_LE(frame.height, display.h);
    // Together with the line before, the height must lie between 80 and 100 percent of the usable
    // display.
    EXPECT_GT(frame.height, display.h * 0.8f);
    const Uint32 flags = SDL_GetWindowFlags(SDL_GL_GetCurrentWindow());
    EXPECT_TRUE(flags & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(flags & SDL_WINDOW_ALLOW_HIGHDPI);
}

TEST(Host, NeitherPlaysNorSpinsInTheBackground) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::signal(SIGINT, SIG_DFL);
    static LoggedApplication application;
    static desktop::Host host(application);
    std::string error;
    ASSERT_TRUE(host.launch(Size{240, 400}, error)) << error;

    // Atomic because the loop's thread adds to it while the watcher reads it. The two plain
    // numbers below are written by the watcher and read after it has been joined.
    std::atomic<float> played = 0;
    Director::shared().overlay().schedule("count", 0, [&](float seconds) { played = played + seconds; });
    float playedBefore = 0;
    double busySeconds = 0;
    std::thread watcher;
    // The watching needs a thread of its own, since the loop under test occupies this one and is
    // expected to sleep.
    Director::shared().overlay().after(0.02f, [&] {
        sendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        watcher = std::thread([&] {
            // Counts the processor time of all threads and leaves out time spent asleep, so a loop
            // that spins shows up whichever thread runs it.
            const auto processSeconds = [] {
                timespec time{};
                clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
                return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
            };
            // Gives the loop time to take in the event before the measuring begins.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            playedBefore = played;
            const double start = processSeconds();
            std::this_thread::sleep_for(std::chrono::seconds(1));
            busySeconds = processSeconds() - start;
            // Ends run() on the main thread, which would otherwise wait in the background for
            // good.
            std::raise(SIGINT);
        });
    });
    host.run();
    watcher.join();
    // No game time may pass after the first reading. In the measured second, less than a tenth may
    // go into work, where a spinning loop would use nearly all of it.
    EXPECT_EQ(played, playedBefore);
    EXPECT_LT(busySeconds, 0.1);
}

}  // namespace
