/*
 * Sorts children between two parents: ordinary ones go to the moving container, those added to the
 * bound go to the layer itself. Drawing the layer is bracketed by a scissor pushed before and
 * popped after it when clipping is on.
 */
#include "ui/kit/extra/ScrollWindow.h"

#include "engine/actions/Actions.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace morvek {

void ScrollWindow::addChildToBound(Node* child) {
    if (child) addChildToBound(child, child->zOrder(), child->tag());
}

void ScrollWindow::addChildToBound(Node* child, int z) {
    if (child) addChildToBound(child, z, child->tag());
}

void ScrollWindow::addChildToBound(Node* child, int z, int tag) {
    if (!child) return;
    child->removeFromParent(false);
    child->setZOrder(z);
    child->setTag(tag);
    // The base version is named explicitly, because this class's own attach would put the child
    // into the container.
    Layer::attach(child);
}

void ScrollWindow::attach(Node* child) {
    // The container itself has to hang on the layer; otherwise it would be added to itself.
    if (child == container) {
        Layer::attach(child);
    } else {
        container->addChild(child);
    }
}

void ScrollWindow::setTouchEnabled(bool enabled) {
    Layer::setTouchEnabled(enabled);
    setSwallowsTouches(true);
}

void ScrollWindow::setContentPaused(bool paused) {
    container->setPaused(paused);
    // Reaches the direct children only; deeper nodes are not visited here.
    for (Node* child : container->children()) child->setPaused(paused);
}

Size ScrollWindow::withSomeArea(Size size) {
    return {size.width > 0 ? size.width : 1, size.height > 0 ? size.height : 1};
}

void ScrollWindow::runTween(float duration, const std::string& key, float from, float to) {
    // The key is copied into the callback, which runs after the caller's string may be gone.
    run(tween(duration, from, to, [this, key](float value) { updateTweenAction(value, key); }));
}

void ScrollWindow::drawWithChildren(Renderer& renderer, const DrawState& state) {
    beforeDraw(renderer);
    Layer::drawWithChildren(renderer, state);
    afterDraw(renderer);
}

void ScrollWindow::beforeDraw(Renderer& renderer) {
    // afterDraw tests the flag again, so it must not change in between, or pushes and pops no
    // longer pair up.
    if (clipToBounds) onBeforeDraw(renderer);
}

void ScrollWindow::afterDraw(Renderer& renderer) {
    if (clipToBounds) onAfterDraw(renderer);
}

void ScrollWindow::onBeforeDraw(Renderer& renderer) const { renderer.pushScissor(getViewRect()); }

void ScrollWindow::onAfterDraw(Renderer& renderer) const { renderer.popScissor(); }

}  // namespace morvek
