#pragma once

#include <memory>
#include <string>

#include "engine/core/Application.h"
#include "engine/render/GlesDevice.h"

struct SDL_Window;

namespace engine {

/// A window with an OpenGL ES 2 context and the device that draws into it. Textures may outlive any
/// scope, so a window stays open until the process ends.
class GlWindow {
public:
    /// `size` is in the desktop's own units, which high-density screens multiply. Null on failure,
    /// which `error` then explains.
    static GlWindow* open(const std::string& title, Size size, const ContextAttributes& attributes,
                          std::string& error);
    /// The same with no display: nothing is shown, and the pixels can only be read back.
    static GlWindow* openOffscreen(Size size, std::string& error);

    SDL_Window* native() const { return window_; }
    RenderDevice& device() { return device_; }
    Size pixelSize() const;
    /// Shows what has been drawn.
    void present();

private:
    explicit GlWindow(SDL_Window* window) : window_(window) {}

    SDL_Window* window_;
    GlesDevice device_;
};

}  // namespace engine
