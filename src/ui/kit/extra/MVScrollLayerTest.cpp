#include "ui/kit/extra/MVScrollLayerTest.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

constexpr const char* kFlingTimer = "deaccelerateScrolling";
constexpr const char* kAnimatedScrollTimer = "performedAnimatedScroll";

constexpr float kAnimationSeconds = 0.15f;
/// Of the view's size.
constexpr float kInsetShare = 0.2f;
/// Of the finger's move, while the content is past an edge.
constexpr float kGivePastEdge = 0.35f;
/// Of its speed, from one frame of a fling to the next.
constexpr float kFlingKeeps = 0.95f;
constexpr float kShortestDragInches = 0.04375f;

float inches(float points) {
    const View& view = Director::shared().view();
    return points * view.scale() / view.dotsPerInch;
}

}  // namespace

bool MVScrollLayerTest::initWithViewSize(Size view, Node* content) {
    setIgnoresAnchorForPosition(false);
    setViewSize(view);
    clipToBounds = true;
    container = content;
    if (!container) {
        container = Layer::create();
        container->setIgnoresAnchorForPosition(false);
        container->setAnchor(anchors::kBottomLeft);
        container->setCascadeOpacity(true);
    }
    container->setPosition({});
    addChild(container);
    setTouchEnabled(true);
    return true;
}

// The content

void MVScrollLayerTest::setContainer(Node* content) {
    if (!content) return;
    removeAllChildren();
    container = content;
    container->setIgnoresAnchorForPosition(false);
    container->setAnchor(anchors::kBottomLeft);
    container->setCascadeOpacity(true);
    container->setCascadeColor(true);
    addChild(container);
}

void MVScrollLayerTest::setContentSize(Size size) {
    if (!getContainer()) return;
    container->setContentSize(size);
    updateInset();
}

void MVScrollLayerTest::removeChild(Node* child, bool cleanup) {
    if (child && child->parent() == this) {
        Layer::removeChild(child, cleanup);
    } else {
        container->removeChild(child, cleanup);
    }
}

void MVScrollLayerTest::removeAllChildrenWithCleanup(bool cleanup) {
    unschedule(kFlingTimer);
    stopAnimatedContentOffset();
    if (getContainer()) container->removeAllChildren(cleanup);
    Layer::removeAllChildren(cleanup);
}

bool MVScrollLayerTest::isNodeVisible(const Node* node) const {
    const float zoom = getZoomScale();
    return Rect{-getContentOffset() / zoom, viewSize() / zoom}.intersects(node->boundingBox());
}

// The offset

void MVScrollLayerTest::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kAnimationSeconds);
    } else {
        container->setPosition(offset);
    }
}

void MVScrollLayerTest::setContentOffsetInDuration(Vec2 offset, float duration) {
    stopAnimatedContentOffset();
    animatedScroll = container->run(
        sequence({moveTo(duration, offset), call([this] { stoppedAnimatedScroll(container); })}));
    schedule(kAnimatedScrollTimer, 0, [this](float dt) { performedAnimatedScroll(dt); });
}

void MVScrollLayerTest::stopAnimatedContentOffset() {
    if (const RefPtr<Action> running = std::exchange(animatedScroll, nullptr)) running->stop();
    unschedule(kAnimatedScrollTimer);
}

void MVScrollLayerTest::performedAnimatedScroll(float /*dt*/) {
    if (isDragging) unschedule(kAnimatedScrollTimer);
}

void MVScrollLayerTest::stoppedAnimatedScroll(Node* /*node*/) { unschedule(kAnimatedScrollTimer); }

Vec2 MVScrollLayerTest::containerAnchor() const {
    return container->ignoresAnchorForPosition() ? anchors::kBottomLeft : container->anchor();
}

Vec2 MVScrollLayerTest::maxContainerOffset() const { return container->scaledSize().at(containerAnchor()); }

Vec2 MVScrollLayerTest::minContainerOffset() const {
    return viewSize().at(anchors::kTopRight) -
           container->scaledSize().at(anchors::kTopRight - containerAnchor());
}

void MVScrollLayerTest::updateInset() {
    const Vec2 margin = viewSize().at({kInsetShare, kInsetShare});
    maxInset = maxContainerOffset() + margin;
    minInset = minContainerOffset() - margin;
}

void MVScrollLayerTest::relocateContainer(bool animated) {
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    Vec2 offset = getContentOffset();
    // The two orders differ so that content smaller than the view rests at its top left.
    if (scrollsX()) offset.x = std::min(std::max(offset.x, low.x), high.x);
    if (scrollsY()) offset.y = std::max(std::min(offset.y, high.y), low.y);
    if (offset != getContentOffset()) setContentOffset(offset, animated);
}

// The zoom

void MVScrollLayerTest::setZoomScale(float scale) {
    if (scale == getZoomScale()) return;
    const Vec2 pivot = touchLength == 0 ? toWorld(viewSize().center()) : touchPoint;
    const Vec2 held = container->toLocal(pivot);
    container->setScale(std::clamp(scale, minScale, maxScale));
    setContentOffset(getContentOffset() + (pivot - container->toWorld(held)));
}

void MVScrollLayerTest::setZoomScale(float scale, bool animated) {
    setZoomScaleInDuration(scale, animated ? kAnimationSeconds : 0);
}

void MVScrollLayerTest::setZoomScaleInDuration(float scale, float duration) {
    if (duration <= 0) {
        setZoomScale(scale);
    } else if (scale != getZoomScale()) {
        runTween(duration, "zoomScale", getZoomScale(), scale);
    }
}

// Touches

void MVScrollLayerTest::setTouchEnabled(bool enabled) {
    ScrollWindow::setTouchEnabled(enabled);
    if (!enabled) forgetTouches();
}

void MVScrollLayerTest::onExit() {
    // Off the stage the view would never hear these fingers lift.
    forgetTouches();
    ScrollWindow::onExit();
}

Touch* MVScrollLayerTest::heldTouch(int id) {
    const auto found = std::ranges::find(touches, id, &Touch::id);
    return found == touches.end() ? nullptr : &*found;
}

void MVScrollLayerTest::forgetTouches() {
    touches.clear();
    isDragging = hasTouchMoved = false;
    touchLength = 0;
}

bool MVScrollLayerTest::onTouchBegan(const Touch& touch) {
    if (!isVisible() || !hasVisibleParents() || !getContainer()) return false;
    if (touches.size() > 2 || hasTouchMoved || !getTouchRect().contains(touch.location)) return false;

    if (!heldTouch(touch.id)) touches.push_back(touch);
    if (touches.size() == 1) {
        touchPoint = toLocal(touch.location);
        isDragging = true;
        scrollDistance = {};
    } else if (touches.size() == 2) {
        touchPoint = toLocal((touches[0].location + touches[1].location) / 2);
        touchLength = fingerDistance();
        isDragging = false;
    }
    return true;
}

void MVScrollLayerTest::onTouchMoved(const Touch& touch) {
    Touch* held = heldTouch(touch.id);
    if (!held) return;
    *held = touch;
    if (!isVisible()) return;
    if (touches.size() == 1 && isDragging) dragTo(toLocal(touch.location));
    if (touches.size() == 2 && !isDragging) pinch();
}

void MVScrollLayerTest::onTouchEnded(const Touch& touch) {
    if (isVisible() && heldTouch(touch.id) && touches.size() == 1 && hasTouchMoved) {
        updateInset();
        schedule(kFlingTimer, 0, [this](float dt) { deaccelerateScrolling(dt); });
    }
    onTouchCancelled(touch);
}

void MVScrollLayerTest::onTouchCancelled(const Touch& touch) {
    std::erase_if(touches, [&](const Touch& held) { return held.id == touch.id; });
    if (touches.empty()) forgetTouches();
}

void MVScrollLayerTest::dragTo(Vec2 point) {
    Vec2 move{scrollsX() ? point.x - touchPoint.x : 0, scrollsY() ? point.y - touchPoint.y : 0};
    if (!hasTouchMoved) {
        if (inches(move.length()) < kShortestDragInches) return;
        // The content starts from where the drag was recognised, without a jump.
        move = {};
    }
    const Vec2 offset = getContentOffset();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    if (offset.x < low.x || offset.x > high.x) move.x *= kGivePastEdge;
    if (offset.y < low.y || offset.y > high.y) move.y *= kGivePastEdge;

    touchPoint = point;
    hasTouchMoved = true;
    scrollDistance = move;
    setContentOffset(offset + move);
}

float MVScrollLayerTest::fingerDistance() const {
    return (container->toLocal(touches[0].location) - container->toLocal(touches[1].location)).length();
}

void MVScrollLayerTest::pinch() {
    if (touchLength > 0) {
        setZoomScale(getZoomScale() * fingerDistance() / touchLength);
    } else {
        // Fingers that came down on one point are measured from where they first part.
        touchLength = fingerDistance();
    }
}

void MVScrollLayerTest::deaccelerateScrolling(float /*dt*/) {
    if (isDragging) {
        unschedule(kFlingTimer);
        return;
    }
    const Vec2 offset = getContentOffset() + scrollDistance;
    scrollDistance = scrollDistance * kFlingKeeps;
    setContentOffset(offset);

    const bool isSpent = std::abs(scrollDistance.x) <= 1 && std::abs(scrollDistance.y) <= 1;
    const bool isPastX = scrollsX() && (offset.x >= maxInset.x || offset.x <= minInset.x);
    const bool isPastY = scrollsY() && (offset.y >= maxInset.y || offset.y <= minInset.y);
    if (isSpent || isPastX || isPastY) {
        unschedule(kFlingTimer);
        relocateContainer(true);
    }
}
