/*
 * Opens an SDL window with an OpenGL ES 2 context and wraps both in a heap object that also holds
 * the drawing device. The steps in `open` depend on their order: attributes, then window, then
 * context, then the object itself. The device member issues OpenGL calls while it is constructed,
 * so the context has to exist by then.
 */
#include "engine/render/GlWindow.h"

#include <SDL.h>

namespace engine {

GlWindow* GlWindow::open(const std::string& title, Size size, const ContextAttributes& attributes,
                         std::string& error) {
    const auto fail = [&] {
        error = SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail();

    // SDL reads these while creating the window and the context, so setting them later would have
    // no effect.
    const std::pair<SDL_GLattr, int> wanted[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, attributes.red},
        {SDL_GL_GREEN_SIZE, attributes.green},
        {SDL_GL_BLUE_SIZE, attributes.blue},
        {SDL_GL_ALPHA_SIZE, attributes.alpha},
        {SDL_GL_DEPTH_SIZE, attributes.depth},
        {SDL_GL_STENCIL_SIZE, attributes.stencil},
        {SDL_GL_MULTISAMPLESAMPLES, attributes.samples},
    };
    for (const auto& [attribute, value] : wanted) SDL_GL_SetAttribute(attribute, value);

    SDL_Window* window = SDL_CreateWindow(
        title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(size.width),
        static_cast<int>(size.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Creating the context also makes it current, which the constructor on the next line relies
    // on.
    if (!window || !SDL_GL_CreateContext(window)) return fail();
    return new GlWindow(window);
}

GlWindow* GlWindow::openOffscreen(Size size, std::string& error) {
    // Has to precede `open`, where starting the video subsystem picks the driver; the override
    // priority also beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return open({}, size, {}, error);
}

Size GlWindow::pixelSize() const {
    int width = 0;
    int height = 0;
    // Counts pixels rather than desktop units: an 800-unit width on a double-density screen gives
    // 1600.
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void GlWindow::present() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
