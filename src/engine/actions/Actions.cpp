/*
 * Makes the ready-made actions out of a few small classes that turn progress into a change of the
 * node. Moves, scalings, turns and fades work from the value the node has when the action begins,
 * not when it is created, so in a sequence each carries on from where the one before it ended.
 * Actions that need no such value are a Step, and those that happen at once are a Step without
 * duration. Everything an action needs is kept by value, which is what lets `clone` copy it.
 */
#include "engine/actions/Actions.h"

#include "engine/actions/MoveAction.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Leaves the starting point to MoveAction and supplies only the formula for the way from there.
class PathMove : public ActionOf<PathMove, MoveAction> {
public:
    using Path = std::function<Vec2(Vec2 from, float progress)>;
    PathMove(float duration, Path path) : ActionOf(duration), path_(std::move(path)) {}

private:
    Vec2 pointAt(Vec2 from, float progress) const override { return path_(from, progress); }

    Path path_;
};

/// Reads a property when it begins and hands that value to every step.
template <class Read, class Apply>
class Change : public ActionOf<Change<Read, Apply>> {
public:
    Change(float duration, Read read, Apply apply) : ActionOf<Change>(duration), read_(read), apply_(apply) {}
    void update(float progress) override { apply_(*this->target(), from_, progress); }

private:
    // `std::invoke` accepts a plain function such as `scaleOf` as well as a member such as
    // `&Node::opacity`.
    void begin() override { from_ = std::invoke(read_, *this->target()); }

    Read read_;
    Apply apply_;
    // Takes its type from whatever `read` returns, a Vec2 in the case of `scaleOf`.
    std::invoke_result_t<Read, const Node&> from_{};
};

// Works out the template arguments from the call, since the type of a lambda cannot be written
// down.
template <class Read, class Apply>
Action* change(float duration, Read read, Apply apply) {
    return makePooled<Change<Read, Apply>>(duration, read, apply);
}

/// An action that needs nothing but its progress.
class Step : public ActionOf<Step> {
public:
    using Apply = std::function<void(Node&, float progress)>;
    Step(float duration, Apply apply) : ActionOf(duration), apply_(std::move(apply)) {}
    void update(float progress) override { apply_(*target(), progress); }

private:
    Apply apply_;
};

class Blink : public ActionOf<Blink> {
public:
    Blink(float duration, int times) : ActionOf(duration), times_(times) {}
    void update(float progress) override {
        // Each blink is hidden for its first half and shown for its second. With two blinks,
        // progress 0.2 gives 0.4, hidden, and 0.4 gives 0.8, shown.
        target()->setVisible(std::fmod(progress * static_cast<float>(times_), 1.f) > 0.5f);
    }

private:
    void begin() override { wasVisible_ = target()->isVisible(); }
    // Progress 1 leaves the node hidden, so the earlier visibility has to be put back. This also
    // covers a blink stopped halfway.
    void end() override { target()->setVisible(wasVisible_); }

    int times_;
    bool wasVisible_ = true;
};

Vec2 scaleOf(const Node& node) { return {node.scaleX(), node.scaleY()}; }

int mix(int from, int to, float progress) {
    const float value = std::lerp(static_cast<float>(from), static_cast<float>(to), progress);
    // An easing curve can overshoot: from 0 to 255 at progress 1.1 comes to about 280 and is held
    // at 255.
    return std::clamp(static_cast<int>(std::lround(value)), 0, 255);
}

}  // namespace

Action* moveTo(float duration, Vec2 position) { return makePooled<MoveTo>(duration, position); }

Action* moveBy(float duration, Vec2 offset) {
    return makePooled<PathMove>(duration, [=](Vec2 from, float t) { return from + offset * t; });
}

Action* bezierTo(float duration, Vec2 firstControl, Vec2 secondControl, Vec2 position) {
    return makePooled<PathMove>(duration, [=](Vec2 from, float t) {
        const float s = 1 - t;
        // A cubic Bézier curve. Its four weights add up to 1; at 0 only `from` counts and at 1
        // only `position`, so the ends are met exactly.
        return from * (s * s * s) + firstControl * (3 * s * s * t) + secondControl * (3 * s * t * t) +
               position * (t * t * t);
    });
}

Action* jumpTo(float duration, Vec2 position, float height, int jumps) {
    return makePooled<PathMove>(duration, [=](Vec2 from, float t) {
        // Progress within the current jump, from 0 up to 1. The parabola below is 0 at both ends
        // and reaches `height` in the middle: with two jumps, t = 0.25 is the top of the first. At
        // t = 1 the remainder is 0, so the node lands on `position`.
        const float hop = std::fmod(t * static_cast<float>(jumps), 1.f);
        return from * (1 - t) + position * t + Vec2{0, 4 * height * hop * (1 - hop)};
    });
}

Action* scaleTo(float duration, float scale) { return scaleTo(duration, scale, scale); }

Action* scaleTo(float duration, float scaleX, float scaleY) {
    return change(duration, scaleOf, [=](Node& node, Vec2 from, float t) {
        node.setScale(std::lerp(from.x, scaleX, t), std::lerp(from.y, scaleY, t));
    });
}

Action* scaleBy(float duration, float factor) {
    return change(duration, scaleOf, [=](Node& node, Vec2 from, float t) {
        // Multiplies both axes alike and so keeps their proportion: a scale of 0.5 with factor 2
        // ends at 1.
        const Vec2 scale = from * std::lerp(1.f, factor, t);
        node.setScale(scale.x, scale.y);
    });
}

Action* rotateTo(float duration, float degrees) {
    return change(duration, &Node::rotation, [=](Node& node, float from, float t) {
        // Turns the shorter way round. From 350 to 10 degrees the remainder is 20, so the angle
        // runs from -10, which looks the same as 350, up to 10 instead of going back through 340
        // degrees.
        node.setRotation(degrees - std::remainder(degrees - from, 360.f) * (1 - t));
    });
}

Action* rotateBy(float duration, float degrees) {
    // Nothing is wrapped here, so 720 degrees makes two full turns.
    return change(duration, &Node::rotation,
                  [=](Node& node, float from, float t) { node.setRotation(from + degrees * t); });
}

Action* flipTurn(float duration, float fromDegrees, float byDegrees) {
    // Begins at the angle given, whatever flip the node had before.
    return makePooled<Step>(duration,
                            [=](Node& node, float t) { node.setFlipAngle(fromDegrees + byDegrees * t); });
}

Action* fadeTo(float duration, int opacity) {
    return change(duration, &Node::opacity,
                  [=](Node& node, int from, float t) { node.setOpacity(mix(from, opacity, t)); });
}

// Starts from the present opacity, so a node that should appear out of nothing needs opacity 0
// beforehand.
Action* fadeIn(float duration) { return fadeTo(duration, kOpaque); }

Action* fadeOut(float duration) { return fadeTo(duration, 0); }

Action* tintTo(float duration, Color color) {
    return change(duration, &Node::color, [=](Node& node, Color from, float t) {
        // `mix` stays within 0 to 255, so the narrowing cast loses nothing.
        const auto channel = [t](int a, int b) { return static_cast<std::uint8_t>(mix(a, b, t)); };
        node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
    });
}

Action* blink(float duration, int times) { return makePooled<Blink>(duration, times); }

Action* tween(float duration, float from, float to, std::function<void(float)> apply) {
    // The node goes unused; it only lends the action its time. The last step passes exactly `to`.
    return makePooled<Step>(duration,
                            [=, apply = std::move(apply)](Node&, float t) { apply(std::lerp(from, to, t)); });
}

Action* delay(float duration) {
    return makePooled<Step>(duration, [](Node&, float) {});
}

Action* call(std::function<void()> callback) {
    // With no duration, `advance` shows progress 1 on its first step and stops, so the callback
    // runs once per run. An empty callback is skipped.
    return makePooled<Step>(0, [callback = std::move(callback)](Node&, float) {
        if (callback) callback();
    });
}

Action* show() {
    return makePooled<Step>(0, [](Node& node, float) { node.setVisible(true); });
}

Action* hide() {
    return makePooled<Step>(0, [](Node& node, float) { node.setVisible(false); });
}

Action* removeSelf() {
    return makePooled<Step>(0, [](Node& node, float) { node.removeFromParent(); });
}

}  // namespace engine
