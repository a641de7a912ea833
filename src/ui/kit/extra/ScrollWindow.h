#pragma once

#include "engine/scene/Layer.h"

namespace morvek {

/// Base of the scrolling widgets: a window, as large as the layer's node, onto a container that moves
/// behind it. Whatever is added as a child goes into the container.
class ScrollWindow : public engine::Layer {
public:
    /// Adds a node that stays put while the content moves.
    virtual void addChildToBound(Node* child);
    virtual void addChildToBound(Node* child, int z);
    virtual void addChildToBound(Node* child, int z, int tag);

    /// The upright box around the window, in the world.
    engine::Rect getViewRect() const { return toWorldTransform().bounds({{}, viewSize()}); }

    /// Enabling starts afresh, with touches swallowed.
    void setTouchEnabled(bool enabled);
    void setSwallowTouches(bool swallows) { setSwallowsTouches(swallows); }

    /// Hold and release the actions and timers of the container and of its children.
    void pause(engine::Ref* /*sender*/ = nullptr) { setContentPaused(true); }
    void resume(engine::Ref* /*sender*/ = nullptr) { setContentPaused(false); }

    /// What is drawn between these two is clipped to the window, when the widget clips at all.
    virtual void beforeDraw(engine::Renderer& renderer);
    virtual void afterDraw(engine::Renderer& renderer);

protected:
    /// A side of 0 or less becomes 1.
    static engine::Size withSomeArea(engine::Size size);

    engine::Size viewSize() const { return Node::contentSize(); }
    /// A window that does not clip takes touches anywhere.
    bool reaches(const engine::Touch& touch) const {
        return !clipToBounds || containsWorldPoint(touch.location);
    }

    void attach(Node* child) override;
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& state) override;
    void onBeforeDraw(engine::Renderer& renderer) const;
    void onAfterDraw(engine::Renderer& renderer) const;

    /// Runs a value from `from` to `to` and hands each step to updateTweenAction under `key`.
    void runTween(float duration, const std::string& key, float from, float to);
    virtual void updateTweenAction(float /*value*/, const std::string& /*key*/) {}

    /// Set by the initialiser and never null afterwards.
    engine::RefPtr<Node> container;
    bool clipToBounds = false;

private:
    void setContentPaused(bool paused);
};

}  // namespace morvek
