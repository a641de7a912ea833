#pragma once

#include <optional>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/GlWindow.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace desktop {

/// Runs the application in a desktop window: the mouse is the finger, Escape the back key, and
/// minimising is going to the background.
class Host {
public:
    explicit Host(engine::Application& application) : application_(application) {}

    /// Opens the window and launches the application. False on failure, which `error` explains.
    bool launch(std::optional<engine::Size> size, std::string& error);
    /// Runs frames until the player or the system asks to quit, then goes to the background.
    void run();

private:
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void measureWindow();
    void setInBackground(bool isInBackground);
    engine::Vec2 toPixels(int x, int y) const;

    engine::Application& application_;
    engine::GlWindow* window_ = nullptr;
    /// Pixels to one of the desktop's own units.
    float density_ = 1;
    bool isInBackground_ = false;
};

/// The user's locale, such as "pt_BR.UTF-8"; "en" when none is set.
std::string systemLocale();
/// Hands an address to the browser or the mail program, without a shell. False when that fails.
bool openWithDesktop(const std::string& url);

}  // namespace desktop
