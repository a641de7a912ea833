#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// The seam to the graphics hardware. A device must outlive every texture drawn with it.
class RenderDevice {
public:
    /// The host installs a device before anything is drawn.
    static RenderDevice& current();
    static void install(RenderDevice* device);

    virtual ~RenderDevice() = default;

    virtual unsigned createTexture(const Image& image) = 0;
    virtual void destroyTexture(unsigned handle) = 0;

    /// Clears the screen to black and draws `list` into `viewport`, given in pixels.
    virtual void drawToScreen(const DrawList& list, const Rect& viewport) = 0;
    /// Clears `target` to transparent and draws `list` over all of it, bottom row first.
    virtual void drawToTexture(const DrawList& list, Texture& target) = 0;
    /// The bottom-left pixels of what drawToScreen last drew.
    virtual Image readScreen(int width, int height) = 0;
};

}  // namespace engine
