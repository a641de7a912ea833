#pragma once

#include "desktop/DesktopSide.h"
#include "desktop/Host.h"
#include "support/Game.h"

/// The test driver at the controls of the desktop program: a real window, mixer, files and Java side, with
/// every frame drawn. Only the clock, the dice and the network stay scripted. It starts on the splash.
class WindowedGame : public Game {
public:
    explicit WindowedGame(const GameOptions& options);

    /// The rest of a frame after its update, down to the last pixel. False when nothing had changed.
    static bool finishFrame();
    /// Leaves the game to the desktop program's own loop, in real time. It ends in the background.
    void runFor(float seconds);

private:
    desktop::DesktopSide desktopSide_;
    desktop::Host host_;
};
