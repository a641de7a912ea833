/*
 * Draws a node tree into a texture: init makes a blank one in pixels, and draw records the tree in
 * a list for the device to render.
 */
#include "engine/scene/RenderTarget.h"

#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

bool RenderTarget::init(Size size) {
    const Size pixels = size * Director::shared().contentScale();
    // At a content scale of 2, a side of 100 is checked as 200 pixels.
    const auto fits = [](float side) { return side >= 1 && side <= Image::kMaxSide; };
    if (!fits(pixels.width) || !fits(pixels.height)) return false;

    size_ = size;
    texture_ = makeOwned<Texture>(Image::blank(static_cast<int>(std::lround(pixels.width)),
                                               static_cast<int>(std::lround(pixels.height))));
    return true;
}

void RenderTarget::draw(Node& node) {
    DrawList list;
    Renderer renderer(list, size_);
    node.visit(renderer, {});
    RenderDevice::current().drawToTexture(list, *texture_);
}

}  // namespace engine
