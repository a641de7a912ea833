#include "ui/kit/extra/MVScrollLayer.h"

#include "engine/actions/Actions.h"

using namespace engine;

namespace morvek {
namespace {

enum ContainerActionTag { kRelocateXTag = 10, kRelocateYTag, kOffsetTag };

constexpr const char* kGlideTimer = "checkRelocateScroll";
constexpr const char* kFlingTimer = "scrollDecelerating";

constexpr float kRelocationSeconds = 0.8f;
constexpr double kShortestFlingSeconds = 0.01;

// In points a second.
constexpr float kOffsetSpeed = 400;
constexpr float kRestingSpeed = 1;
constexpr float kTurnBackSpeed = 60;

/// In points a second squared.
constexpr float kWeakestBrake = 10000;

}  // namespace

bool MVScrollLayer::init(Size view, Size content) {
    Layer::setContentSize(withSomeArea(view));
    setAnchor(anchors::kBottomLeft);
    setIgnoresAnchorForPosition(false);
    container = MVScrollLayerContainer::create();
    container->setContentSize(withSomeArea(content));
    addChild(container);
    setTouchEnabled(true);
    return true;
}

void MVScrollLayer::setContentSize(Size size) {
    container->setContentSize(withSomeArea(size));
    relocateWhereNeeded(false);
}

void MVScrollLayer::setBoundSize(Size size) {
    Layer::setContentSize(withSomeArea(size));
    relocateWhereNeeded(false);
}

void MVScrollLayer::setContentOffset(Vec2 target, bool animated) {
    stopContainer();
    if (animated) {
        const Vec2 way = target - container->position();
        const float seconds = std::max(std::abs(way.x), std::abs(way.y)) / kOffsetSpeed;
        container->run(sequence({ease(easing::out(3.2f), moveTo(seconds, target)),
                                 call([this] { checkShouldRelocate(); })}),
                       kOffsetTag);
        watchGlide();
        return;
    }
    container->setPosition(target);
    unschedule(kGlideTimer);
    checkShouldRelocate();
    reportScroll();
}

float MVScrollLayer::decelerationRateValue() const {
    switch (decelerationRate) {
        case MVScrollLayerDecelerationRate::Medium: return 0.9f;
        case MVScrollLayerDecelerationRate::Fast: return 0.8f;
        case MVScrollLayerDecelerationRate::Fastest: return 0.65f;
        default: return 0.95f;
    }
}

void MVScrollLayer::reportScroll() {
    containerDidScroll();
    if (delegate) delegate->scrollLayerDidScroll(this);
}

// The edges

float MVScrollLayer::minOffset(const Axis& axis) const {
    return std::min(boundExtent(axis) - contentSize().*axis.extent, 0.f);
}

float MVScrollLayer::overshoot(const Axis& axis) const {
    return std::abs(offset(axis) - clampedOffset(axis, offset(axis), 0));
}

float MVScrollLayer::clampedOffset(const Axis& axis, float wanted, float slack) const {
    return std::clamp(wanted, minOffset(axis) - slack, slack);
}

float MVScrollLayer::flingReach(const Axis& axis) const {
    const float share = bounces == MVScrollLayerBounces::Half      ? 0.5f
                        : bounces == MVScrollLayerBounces::Quarter ? 0.25f
                                                                   : 0;
    const float reach = boundExtent(axis) * share;
    return axis.maxBounceDistance >= 0 ? std::min(axis.maxBounceDistance, reach) : reach;
}

float MVScrollLayer::resisted(const Axis& axis, float delta) const {
    if (minOffset(axis) == 0) return 0;
    const bool pullsOutward = delta > 0 ? offset(axis) >= 0 : offset(axis) <= minOffset(axis);
    if (!pullsOutward) return delta;
    if (bounces == MVScrollLayerBounces::None) return 0;

    const float share = bounces == MVScrollLayerBounces::Quarter ? 0.25f : 0.5f;
    const float reach = boundExtent(axis) * share;
    float give = std::min(2 * share * std::max(0.f, reach - overshoot(axis)) / reach, share);
    if (axis.maxBounceDistance >= 0) give = std::min(give, axis.maxBounceDistance / boundExtent(axis));
    return delta * give;
}

// Gliding back

bool MVScrollLayer::shouldRelocate(const Axis& axis) const {
    return container && !axis.isRelocating && overshoot(axis) > 0;
}

void MVScrollLayer::relocateWhereNeeded(bool animated) {
    if (shouldRelocateX()) relocateContainerX(animated);
    if (shouldRelocateY()) relocateContainerY(animated);
}

void MVScrollLayer::relocate(Axis& axis, bool animated) {
    if (axis.isRelocating) return;
    Vec2 target = container->position();
    target.*axis.coordinate = clampedOffset(axis, offset(axis), 0);
    if (!animated) {
        container->setPosition(target);
        reportScroll();
        return;
    }

    const auto glide = [this](Action* move, std::function<void()> done, ContainerActionTag tag) {
        // Not a step of a sequence, which would set out a frame late and undo that frame on the other axis.
        container->run(together({ease(easing::exponentialOut, move),
                                 sequence({delay(move->duration()), call(std::move(done))})}),
                       tag);
    };
    axis.isRelocating = true;
    if (&axis == &horizontal) {
        glide(
            MVScrollLayerMoveX::create(kRelocationSeconds, target), [this] { didRelocatedX(); },
            kRelocateXTag);
    } else {
        glide(
            MVScrollLayerMoveY::create(kRelocationSeconds, target), [this] { didRelocatedY(); },
            kRelocateYTag);
    }
    watchGlide();
}

void MVScrollLayer::stopContainer() {
    container->stopAllActions();
    horizontal.isRelocating = vertical.isRelocating = false;
}

bool MVScrollLayer::isGliding() const {
    return horizontal.isRelocating || vertical.isRelocating || container->actionByTag(kOffsetTag);
}

void MVScrollLayer::watchGlide() {
    schedule(kGlideTimer, 0, [this](float dt) { checkRelocateScroll(dt); });
}

void MVScrollLayer::checkRelocateScroll(float /*dt*/) {
    reportScroll();
    if (!isGliding()) unschedule(kGlideTimer);
}

// Dragging

void MVScrollLayer::setTouchEnabled(bool enabled) {
    ScrollWindow::setTouchEnabled(enabled);
    if (!enabled) isDragging = false;
}

bool MVScrollLayer::onTouchBegan(const Touch& touch) {
    if (style == MVScrollLayerStyle::None || !reaches(touch)) return false;
    isDragging = false;
    unschedule(kFlingTimer);
    container->stopAction(kOffsetTag);
    checkShouldRelocate();
    fling.touchDown();
    return true;
}

void MVScrollLayer::onTouchMoved(const Touch& touch) {
    if (!std::exchange(isDragging, true) && delegate) delegate->scrollLayerDidBeginDrag(this);

    Vec2 delta = touch.location - touch.previousLocation;
    if (style == MVScrollLayerStyle::Horizontal) delta.y = 0;
    if (style == MVScrollLayerStyle::Vertical) delta.x = 0;
    delta = {resisted(horizontal, delta.x), resisted(vertical, delta.y)};

    Vec2 target = container->position() + delta;
    for (const Axis* axis : {&horizontal, &vertical}) {
        const float slack = bounces == MVScrollLayerBounces::None ? 0 : axis->maxBounceDistance;
        float& coordinate = target.*axis->coordinate;
        if (slack >= 0) coordinate = clampedOffset(*axis, coordinate, slack);
    }
    container->setPosition(target);
    fling.moved(delta);
    reportScroll();
}

void MVScrollLayer::onTouchEnded(const Touch&) {
    if (!std::exchange(isDragging, false)) return;
    const Vec2 velocity = fling.velocity(kShortestFlingSeconds);
    for (Axis* axis : {&horizontal, &vertical}) {
        axis->velocity = velocity.*axis->coordinate;
        axis->bounceDeceleration = -1;
    }
    if (horizontal.isRelocating || vertical.isRelocating) stopContainer();
    if (delegate) {
        const bool willDecelerate = std::max(std::abs(velocity.x), std::abs(velocity.y)) >= kRestingSpeed;
        delegate->scrollLayerDidEndDrag(this, willDecelerate);
    }
    schedule(kFlingTimer, 0, [this](float dt) { scrollDecelerating(dt); });
}

// The fling

void MVScrollLayer::scrollDecelerating(float dt) {
    for (Axis* axis : {&horizontal, &vertical}) {
        if (overshoot(*axis) > 0) brake(*axis, dt);
    }
    if (std::max(std::abs(horizontal.velocity), std::abs(vertical.velocity)) <= kRestingSpeed) {
        unschedule(kFlingTimer);
    } else {
        Vec2 target;
        for (Axis* axis : {&horizontal, &vertical}) {
            target.*axis->coordinate =
                clampedOffset(*axis, offset(*axis) + axis->velocity * dt, flingReach(*axis));
            if (overshoot(*axis) == 0) axis->velocity *= decelerationRateValue();
        }
        container->setPosition(target);
    }
    reportScroll();
}

void MVScrollLayer::brake(Axis& axis, float dt) {
    // Just hard enough to stand still where the reach ends.
    const float room = flingReach(axis) - overshoot(axis);
    if (axis.bounceDeceleration < 0 && room > 0)
        axis.bounceDeceleration = std::max(axis.velocity * axis.velocity / (2 * room), kWeakestBrake);

    const float speed =
        axis.bounceDeceleration > 0 ? std::abs(axis.velocity) - axis.bounceDeceleration * dt : 0;
    if (speed > kTurnBackSpeed) {
        axis.velocity = std::copysign(speed, axis.velocity);
    } else {
        axis.velocity = 0;
        relocate(axis, true);
    }
}

}  // namespace morvek
