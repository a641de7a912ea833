#pragma once

#include "ui/kit/extra/ScrollWindow.h"

/// A clipping view, anchored at its centre, whose content one finger drags and flings and two fingers
/// zoom. A fling may carry the content a fifth of the view past an edge before it springs back. The
/// view's content size is its container's.
class MVScrollLayerTest : public morvek::ScrollWindow {
public:
    enum class Direction { Horizontal, Vertical, Both };

    /// 200 points square.
    static MVScrollLayerTest* create() { return engine::make<MVScrollLayerTest>(); }
    /// Without `content`, the container is an empty layer.
    static MVScrollLayerTest* create(engine::Size view, Node* content = nullptr) {
        return engine::makeWith<MVScrollLayerTest>(&MVScrollLayerTest::initWithViewSize, view, content);
    }
    /// The container may outlive the view, and must not call back into it then.
    ~MVScrollLayerTest() override { stopAnimatedContentOffset(); }
    bool init() override { return initWithViewSize({200, 200}, nullptr); }
    virtual bool initWithViewSize(engine::Size view, Node* content);

    Direction getDirection() const { return direction; }
    virtual void setDirection(Direction value) { direction = value; }
    void setViewSize(engine::Size size) { Layer::setContentSize(size); }
    engine::Rect getTouchRect() const { return getViewRect(); }

    /// Null once it has been removed; the view then shows nothing and takes no touch.
    Node* getContainer() const { return container->parent() == this ? container.get() : nullptr; }
    /// Replaces the container and all that is in it. Null is ignored.
    void setContainer(Node* content);
    engine::Size contentSize() const override { return container->contentSize(); }
    void setContentSize(engine::Size size) override;

    void removeChild(Node* child, bool cleanup = true) override;
    /// The container goes too.
    void removeAllChildren(bool cleanup = true) override { removeAllChildrenWithCleanup(cleanup); }
    void removeAllChildrenWithCleanup(bool cleanup);

    engine::Vec2 getContentOffset() const { return container->position(); }
    void setContentOffset(engine::Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(engine::Vec2 offset, float duration);
    void stopAnimatedContentOffset();
    /// The offsets between which the content comes to rest.
    engine::Vec2 minContainerOffset() const;
    engine::Vec2 maxContainerOffset() const;
    void updateInset();
    void relocateContainer(bool animated);

    float getZoomScale() const { return container->scale(); }
    void setZoomScale(float scale);
    void setZoomScale(float scale, bool animated);
    void setZoomScaleInDuration(float scale, float duration);

    /// Whether any of `node`, a child of the container, lies in the view.
    bool isNodeVisible(const Node* node) const;
    bool hasVisibleParents() const { return !parent() || parent()->isShown(); }

    void setTouchEnabled(bool enabled);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

protected:
    void onExit() override;
    void updateTweenAction(float value, const std::string& /*key*/) override { setZoomScale(value); }

    /// The zoom is pinned to 1 unless a subclass widens these.
    float minScale = 1;
    float maxScale = 1;

private:
    bool scrollsX() const { return direction != Direction::Vertical; }
    bool scrollsY() const { return direction != Direction::Horizontal; }
    engine::Vec2 containerAnchor() const;

    engine::Touch* heldTouch(int id);
    void forgetTouches();
    void dragTo(engine::Vec2 point);
    float fingerDistance() const;
    void pinch();
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* node);

    Direction direction = Direction::Vertical;
    bool isDragging = false;
    bool hasTouchMoved = false;
    /// A fling ends where the offset reaches one of these.
    engine::Vec2 maxInset;
    engine::Vec2 minInset;
    /// The last move of the content, which a fling repeats every frame, ever shorter.
    engine::Vec2 scrollDistance;
    /// The finger, or the middle between two, in the view's space.
    engine::Vec2 touchPoint;
    /// Between the fingers when a pinch began, in the container's space; otherwise 0.
    float touchLength = 0;
    std::vector<engine::Touch> touches;
    engine::RefPtr<engine::Action> animatedScroll;
};
