#pragma once

#include "engine/actions/MoveAction.h"
#include "ui/kit/extra/FlingGauge.h"
#include "ui/kit/extra/ScrollWindow.h"

namespace morvek {

class MVScrollLayer;

enum class MVScrollLayerStyle { None, Horizontal, Vertical, Both };
/// How far the content may pass an edge, as a share of the bound.
enum class MVScrollLayerBounces { None, Quarter, Half };
/// How soon a fling dies down.
enum class MVScrollLayerDecelerationRate { Slow, Medium, Fast, Fastest };

class MVScrollLayerDelegate {
public:
    virtual ~MVScrollLayerDelegate() = default;

    virtual void scrollLayerDidScroll(MVScrollLayer*) {}
    virtual void scrollLayerDidBeginDrag(MVScrollLayer*) {}
    virtual void scrollLayerDidEndDrag(MVScrollLayer*, bool /*willDecelerate*/) {}
};

/// A type of its own, by which the content can tell that it lies in a scroll layer.
class MVScrollLayerContainer : public engine::Node {
public:
    static MVScrollLayerContainer* create() { return engine::make<MVScrollLayerContainer>(); }
};

/// A window, the bound, through which larger content is dragged and flung. Past an edge the content
/// resists like a rubber band and then glides back. The layer's content size is its container's.
class MVScrollLayer : public ScrollWindow {
public:
    /// The moves that bring the container back. Moves add up, so both can run at once.
    template <class Derived>
    struct Relocation : engine::ActionOf<Derived, engine::MoveTo> {
        using engine::ActionOf<Derived, engine::MoveTo>::ActionOf;
        static Derived* create(float duration, engine::Vec2 target) {
            return engine::makePooled<Derived>(duration, target);
        }
    };
    struct MVScrollLayerMoveX : Relocation<MVScrollLayerMoveX> {
        using Relocation::Relocation;
    };
    struct MVScrollLayerMoveY : Relocation<MVScrollLayerMoveY> {
        using Relocation::Relocation;
    };

    static MVScrollLayer* create(engine::Size view) { return engine::make<MVScrollLayer>(view); }
    static MVScrollLayer* create(engine::Size view, engine::Size content) {
        return engine::make<MVScrollLayer>(view, content);
    }
    bool init() override { return init(viewSize()); }
    virtual bool init(engine::Size view) { return init(view, view); }
    virtual bool init(engine::Size view, engine::Size content);

    engine::Size contentSize() const override {
        return container ? container->contentSize() : engine::Size{};
    }
    void setContentSize(engine::Size size) override;
    virtual engine::Size getBoundSize() const { return viewSize(); }
    virtual void setBoundSize(engine::Size size);

    /// The container's position: (0, 0) shows the bottom left of the content.
    engine::Vec2 getContentOffset() const { return container->position(); }
    void setContentOffset(engine::Vec2 offset, bool animated);

    /// The content is past an edge and not yet on its way back.
    bool shouldRelocateX() const { return shouldRelocate(horizontal); }
    bool shouldRelocateY() const { return shouldRelocate(vertical); }
    void relocateContainerX(bool animated) { relocate(horizontal, animated); }
    void relocateContainerY(bool animated) { relocate(vertical, animated); }
    void checkShouldRelocate() { relocateWhereNeeded(true); }

    MVScrollLayerStyle getStyle() const { return style; }
    void setStyle(MVScrollLayerStyle value) { style = value; }
    MVScrollLayerDecelerationRate getDecelerationRate() const { return decelerationRate; }
    void setDecelerationRate(MVScrollLayerDecelerationRate value) { decelerationRate = value; }
    /// The share of its speed that a fling keeps from one frame to the next.
    float decelerationRateValue() const;
    MVScrollLayerBounces getBounces() const { return bounces; }
    void setBounces(MVScrollLayerBounces value) { bounces = value; }
    /// In points; a negative distance sets no limit of its own.
    float getMaxBounceDistanceX() const { return horizontal.maxBounceDistance; }
    void setMaxBounceDistanceX(float distance) { horizontal.maxBounceDistance = distance; }
    float getMaxBounceDistanceY() const { return vertical.maxBounceDistance; }
    void setMaxBounceDistanceY(float distance) { vertical.maxBounceDistance = distance; }
    /// Whether drawing and touches are confined to the bound.
    bool getClipTopBounds() const { return clipToBounds; }
    void setClipToBounds(bool clips) { clipToBounds = clips; }
    MVScrollLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(MVScrollLayerDelegate* value) { delegate = value; }

    void setTouchEnabled(bool enabled);
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }

protected:
    /// Runs after every move of the container, before the delegate hears of it.
    virtual void containerDidScroll() {}

private:
    /// The two directions follow the same rules, each with its own state.
    struct Axis {
        float engine::Vec2::*coordinate;
        float engine::Size::*extent;
        float maxBounceDistance = -1;
        /// In points a second.
        float velocity = 0;
        /// In points a second squared; negative until this fling has passed an edge.
        float bounceDeceleration = -1;
        bool isRelocating = false;
    };

    float offset(const Axis& axis) const { return container->position().*axis.coordinate; }
    float boundExtent(const Axis& axis) const { return viewSize().*axis.extent; }
    /// The container rests between this and 0.
    float minOffset(const Axis& axis) const;
    /// How far it is beyond either end.
    float overshoot(const Axis& axis) const;
    float clampedOffset(const Axis& axis, float wanted, float slack) const;
    float flingReach(const Axis& axis) const;
    float resisted(const Axis& axis, float delta) const;

    bool shouldRelocate(const Axis& axis) const;
    void relocate(Axis& axis, bool animated);
    void relocateWhereNeeded(bool animated);
    void didRelocatedX() { horizontal.isRelocating = false; }
    void didRelocatedY() { vertical.isRelocating = false; }
    void stopContainer();
    bool isGliding() const;
    void watchGlide();
    void checkRelocateScroll(float dt);

    void scrollDecelerating(float dt);
    void brake(Axis& axis, float dt);
    void reportScroll();

    MVScrollLayerStyle style = MVScrollLayerStyle::Both;
    MVScrollLayerDecelerationRate decelerationRate = MVScrollLayerDecelerationRate::Slow;
    MVScrollLayerBounces bounces = MVScrollLayerBounces::Quarter;
    MVScrollLayerDelegate* delegate = nullptr;
    Axis horizontal{&engine::Vec2::x, &engine::Size::width};
    Axis vertical{&engine::Vec2::y, &engine::Size::height};
    bool isDragging = false;
    FlingGauge fling;
};

}  // namespace morvek
