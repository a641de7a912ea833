#pragma once

#include "engine/render/RenderDevice.h"

namespace engine {

/// Draws with OpenGL ES 2, on the context that is current when it is made.
class GlesDevice : public RenderDevice {
public:
    GlesDevice();

    unsigned createTexture(const Image& image) override;
    void destroyTexture(unsigned handle) override;
    void drawToScreen(const DrawList& list, const Rect& viewport) override;
    void drawToTexture(const DrawList& list, Texture& target) override;
    Image readScreen(int width, int height) override;

private:
    void draw(const DrawList& list, const Rect& viewport, float clearAlpha);

    int canvasUniform_ = -1;
    unsigned whiteTexture_ = 0;
};

}  // namespace engine
