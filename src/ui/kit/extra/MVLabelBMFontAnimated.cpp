#include "ui/kit/extra/MVLabelBMFontAnimated.h"

#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/core/Values.h"
#include "engine/scene/Director.h"
#include "foundation/util/MVRandomHelper.h"

using namespace engine;

namespace morvek {
namespace {

constexpr int kTypingTag = 1;

int wholeOpacity(float opacity) { return static_cast<int>(std::clamp<float>(opacity, 0, kOpaque)); }

Action* swell(float halfTime) { return sequence({scaleTo(halfTime, 1.5f), scaleTo(halfTime, 1)}); }

/// Puts `batch` at `x` and returns the move that brings it back.
Action* slideBackFrom(Node& batch, float x, float duration) {
    Action* back = ease(easing::exponentialOut, moveTo(duration, batch.position()));
    batch.setX(x);
    return back;
}

/// Once round, clockwise, from a start that lies `fromCenter` to the right of the circle's centre. Each
/// quarter is a straight diagonal with a bulge laid over it.
Action* circle(float fromCenter, float quarterTime) {
    const float radius = std::abs(fromCenter);
    const float bulge = radius - std::sqrt(radius * radius / 2);
    Vec2 heading = fromCenter > 0 ? Vec2{-1, -1} : Vec2{1, 1};
    std::vector<Action*> quarters;
    for (int i = 0; i < 4; ++i, heading = {heading.y, -heading.x}) {
        const Vec2 outward = Vec2{-heading.y, heading.x} * bulge;
        quarters.push_back(together({moveBy(quarterTime, heading * radius),
                                     sequence({ease(easing::sineOut, moveBy(quarterTime / 2, outward)),
                                               ease(easing::sineIn, moveBy(quarterTime / 2, -outward))})}));
    }
    return sequence(quarters);
}

}  // namespace

// The batches

Node* MVLabelBMFontAnimated::batchAt(int index) const {
    return index >= 0 && index < batchCount() ? batches()[index].get() : nullptr;
}

void MVLabelBMFontAnimated::setCharScale(int index, float scale) {
    if (Node* batch = batchAt(index)) batch->setScale(scale);
}

void MVLabelBMFontAnimated::setCharOpacity(int index, float opacity) {
    if (Node* batch = batchAt(index)) batch->setOpacity(wholeOpacity(opacity));
}

void MVLabelBMFontAnimated::setCharRotation(int index, float degrees) {
    if (Node* batch = batchAt(index)) batch->setRotation(degrees);
}

void MVLabelBMFontAnimated::runActionOnSpriteAtIndex(int index, Action* action) {
    if (Node* batch = batchAt(index)) batch->run(action);
}

void MVLabelBMFontAnimated::setAllCharsOpacity(float opacity) {
    for (Node* batch : batches()) batch->setOpacity(wholeOpacity(opacity));
}

void MVLabelBMFontAnimated::setAllCharsRotation(float degrees) {
    for (Node* batch : batches()) batch->setRotation(degrees);
}

void MVLabelBMFontAnimated::offsetAllCharsPositionBy(Vec2 offset) {
    for (Node* batch : batches()) batch->setPosition(batch->position() + offset);
}

void MVLabelBMFontAnimated::stopActionsOnAllSprites() {
    for (Node* batch : batches()) batch->stopAllActions();
}

// Running one action on all of them

void MVLabelBMFontAnimated::runActionOnAllSprites(Action* action, bool removeOnCompletion,
                                                  Callback callback) {
    runStaggered(action, 0, Order::FirstToLast, removeOnCompletion, std::move(callback));
}

void MVLabelBMFontAnimated::runActionOnAllSpritesSequentially(Action* action, float duration,
                                                              bool removeOnCompletion, Callback callback) {
    if (canStagger())
        runStaggered(action, duration, Order::FirstToLast, removeOnCompletion, std::move(callback));
}

void MVLabelBMFontAnimated::runActionOnAllSpritesSequentiallyReverse(Action* action, float duration,
                                                                     bool removeOnCompletion,
                                                                     Callback callback) {
    if (canStagger())
        runStaggered(action, duration, Order::LastToFirst, removeOnCompletion, std::move(callback));
}

float MVLabelBMFontAnimated::stagger(float duration, int rank) const {
    return canStagger() ? duration / static_cast<float>(batchCount() - 1) * static_cast<float>(rank) : 0;
}

void MVLabelBMFontAnimated::runStaggered(Action* action, float duration, Order order, bool removeOnCompletion,
                                         Callback callback) {
    Action* finish = sequence({call(std::move(callback)), removeOnCompletion ? removeSelf() : nullptr});
    const int last = batchCount() - 1;
    for (int rank = 0; rank <= last; ++rank) {
        batchAt(order == Order::FirstToLast ? rank : last - rank)
            ->run(
                sequence({delay(stagger(duration, rank)), action->clone(), rank == last ? finish : nullptr}));
    }
}

// Typing

float MVLabelBMFontAnimated::setAnimationString(const std::string& text, float interval) {
    if (text.empty()) return 0;
    const std::u32string characters = decodeUtf8(text);
    std::vector<Action*> steps;
    for (std::size_t length = 1; length <= characters.size(); ++length) {
        const RefPtr<String> typed = String::create(encodeUtf8(characters.substr(0, length)));
        steps.push_back(delay(interval));
        steps.push_back(call([this, typed] { setCurString(typed); }));
    }
    setString({});
    stopAction(kTypingTag);
    run(sequence(steps), kTypingTag);
    return static_cast<float>(characters.size()) * interval;
}

void MVLabelBMFontAnimated::setCurString(Ref* object) {
    if (const auto* text = dynamic_cast<String*>(object)) setString(text->text());
}

// From batch to batch

void MVLabelBMFontAnimated::animateInTypewriter(float duration, bool removeOnCompletion, Callback callback) {
    runActionOnAllSpritesSequentially(scaleTo(0, 1), duration, removeOnCompletion, std::move(callback));
}

Size MVLabelBMFontAnimated::screenSize() const { return windowSize() / scale(); }

void MVLabelBMFontAnimated::flyInFrom(Vec2 offset, easing::Curve curve, float duration, Order order) {
    if (!canStagger()) return;
    offsetAllCharsPositionBy(offset);
    runStaggered(ease(std::move(curve), moveBy(1, -offset)), duration, order, false, {});
}

void MVLabelBMFontAnimated::animateInFlyInFromLeft(float duration) {
    flyInFrom({-screenSize().width, 0}, easing::exponentialOut, duration, Order::FirstToLast);
}

void MVLabelBMFontAnimated::animateInFlyInFromRight(float duration) {
    flyInFrom({screenSize().width, 0}, easing::exponentialOut, duration, Order::LastToFirst);
}

void MVLabelBMFontAnimated::animateInFlyInFromTop(float duration) {
    flyInFrom({0, screenSize().height}, easing::exponentialOut, duration, Order::FirstToLast);
}

void MVLabelBMFontAnimated::animateInFlyInFromBottom(float duration) {
    flyInFrom({0, -screenSize().height}, easing::exponentialOut, duration, Order::FirstToLast);
}

void MVLabelBMFontAnimated::animateInDropFromTop(float duration) {
    flyInFrom({0, screenSize().height}, easing::bounceOut, duration, Order::FirstToLast);
}

void MVLabelBMFontAnimated::animateSwell(float duration) {
    runActionOnAllSpritesSequentially(swell(0.2f), duration);
}

void MVLabelBMFontAnimated::animateRainbow(float duration) {
    constexpr Color kRainbow[] = {{255, 0, 0}, {255, 153, 51}, {255, 255, 0},  {0, 255, 0},
                                  {0, 0, 255}, {102, 0, 204},  {255, 51, 255}, kWhite};
    std::vector<Action*> tints;
    for (const Color color : kRainbow) tints.push_back(tintTo(0.2f, color));
    runActionOnAllSpritesSequentially(sequence(tints), duration);
}

void MVLabelBMFontAnimated::flyPastAndRemove() {
    if (!canStagger()) return;
    const float distance = screenSize().width;
    const float drift = 0.05f * distance;
    const auto dash = [&] { return ease(easing::exponentialInOut, moveBy(0.5f, {distance - drift / 2, 0})); };
    offsetAllCharsPositionBy({-distance, 0});
    runActionOnAllSpritesSequentiallyReverse(
        sequence({dash(), together({moveBy(0.9f, {drift, 0}), swell(0.45f)}), dash()}), 0.7f, true);
}

// With any number of batches

void MVLabelBMFontAnimated::animateJump(float duration, float height) {
    for (int i = 0; i < batchCount(); ++i) {
        Node* batch = batchAt(i);
        batch->run(sequence({delay(stagger(duration, i)), jumpTo(0.5f, batch->position(), height, 1)}));
    }
}

void MVLabelBMFontAnimated::animateInRevealFromLeft(float duration) {
    Node* first = batchAt(0);
    if (!first) return;
    setAllCharsOpacity(0);
    first->setOpacity(kOpaque);
    const int z = first->zOrder();
    first->setZOrder(z + 10);
    first->after(duration, [first, z] { first->setZOrder(z); });

    for (int i = 1; i < batchCount(); ++i) {
        Node* batch = batchAt(i);
        batch->run(together(
            {slideBackFrom(*batch, first->x(), duration), ease(easing::exponentialOut, fadeIn(duration))}));
    }
}

void MVLabelBMFontAnimated::animateStretchElastic(float firstTime, float secondTime, float factor) {
    for (Node* batch : batches()) {
        const Vec2 stretched{(batch->x() - width() / 4) * factor, batch->y()};
        batch->run(sequence({moveTo(firstTime, stretched),
                             ease(easing::elasticOut(0.3f), moveTo(secondTime, batch->position()))}));
    }
}

void MVLabelBMFontAnimated::animateInSpin(float duration, int turns) {
    const float degrees = 360 * static_cast<float>(turns);
    setAllCharsOpacity(0);
    // The batches turn against the label, which keeps them upright.
    for (Node* batch : batches()) {
        batch->run(together({slideBackFrom(*batch, width() / 2, duration),
                             ease(easing::sineOut, rotateBy(duration, -degrees)), fadeIn(duration)}));
    }
    run(ease(easing::sineOut, rotateBy(duration, degrees)));
}

void MVLabelBMFontAnimated::animateInVortex(bool removeAfter, bool withGhosts, float duration, int turns) {
    if (batches().empty()) return;
    run(fadeTo(duration / 4, opacity()));
    setOpacity(0);
    if (withGhosts && parent()) addGhosts(duration, turns);

    for (int i = 0; i < batchCount(); ++i) {
        const int circles = i % 2 == 0 ? turns - 1 : i % 3 == 0 ? turns + 1 : turns;
        const float seconds = duration + MVRandomHelper::randomFloatBetween(0, 10) / 10;
        if (circles < 1) continue;
        Node* batch = batchAt(i);
        const float quarterTime = seconds / static_cast<float>(circles) / 4;
        batch->run(ease(easing::sineOut, repeat(circle(batch->x() - width() / 2, quarterTime), circles)));
    }
    if (removeAfter) run(sequence({delay(3 * duration), removeSelf()}));
}

void MVLabelBMFontAnimated::addGhosts(float duration, int turns) {
    for (int rank = 1; rank <= 3; ++rank) {
        auto* ghost = createWithBMFont(font()->file(), getString(), HorizontalAlignment::Center,
                                       static_cast<int>(2 * width()));
        if (!ghost) return;
        ghost->setOpacity(100 / rank);
        parent()->place(ghost, position());
        ghost->animateInVortex(true, false, duration, turns);
    }
}

}  // namespace morvek
