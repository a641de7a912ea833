/*
 * Draws the left part of a sprite's frame, giving the renderer the percentage as a share of the
 * width: 25 becomes 0.25.
 */
#include "engine/scene/ProgressBar.h"

#include "engine/render/Renderer.h"

namespace engine {

ProgressBar* ProgressBar::create(const std::string& frameName) {
    auto* bar = make<ProgressBar>();
    bar->setFrameName(frameName);
    return bar;
}

void ProgressBar::draw(Renderer& renderer, const DrawState& state) {
    if (frame())
        renderer.drawFrame(state, *frame(), {{}, contentSize()}, blendFunc(), {{}, {percentage_ / 100, 1}});
}

}  // namespace engine
