/*
 * Runs the scripted test game inside the desktop program's host, with a real window. The
 * constructor installs the Java side before launching the host, then turns vsync off, hooks
 * finishFrame in after each step and takes the first step, so that frame is drawn too. Stepped
 * play goes through finishFrame, while runFor hands control to the host's loop until a timer ends
 * it.
 */
#include "WindowedGame.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "shell/GameApplication.h"

using namespace engine;

WindowedGame::WindowedGame(const GameOptions& options)
    : Game(options),
      desktopSide_("en", [](const std::string&) { return true; }),
      host_(GameApplication::shared()) {
    Audio::install(nullptr);
    JavaSide::install(&desktopSide_);
    if (std::string error; !host_.launch(options.on.frame, error)) throw std::runtime_error(error);
    SDL_GL_SetSwapInterval(0);
    afterFrame = finishFrame;
    step();
}

bool WindowedGame::finishFrame() {
    SDL_PumpEvents();
    // With nothing drawn there is no swap, and the caller learns that this frame has no drawing
    // time worth counting.
    if (!Director::shared().draw()) return false;
    SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
    glFinish();
    return true;
}

void WindowedGame::runFor(float seconds) {
    Node& overlay = Director::shared().overlay();
    // The host's loop does not advance the scripted clock, so this adds the real time that passes
    // in each frame.
    overlay.schedule("clock", 0, [this](float elapsed) { clock.seconds += elapsed; });
    overlay.after(seconds, [] { Director::shared().end(); });
    host_.run();
}
