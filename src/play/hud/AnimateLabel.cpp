/*
 * Counts a number up on a timer and draws it through a child label. updateLabelNumber sets the two
 * ends and starts the timer; each tick turns the elapsed time into eased progress, adds the
 * progress gained to currentValue and redraws. When the time is up or the target is reached,
 * showTarget puts the exact number in place. New text goes through setString, which also refits
 * the node's size and scale.
 */
#include "play/hud/AnimateLabel.h"

#include <limits>

#include "engine/actions/Easing.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kCountTimer = "updateNumber";
constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

/// From here on a float grows too coarse for steps of a hundredth.
constexpr float kWholeStepsFrom = 100000;

}  // namespace

bool AnimateLabel::initWithLabelSpriteFrame(const std::string& text, const std::string& framePrefix,
                                            const std::string& batchTextureFile) {
    removeChild(numberLabel);
    numberLabel =
        place(MVLabelSpriteFrame::create(text, framePrefix, batchTextureFile), {}, 0, anchors::kBottomLeft);
    setContentSize(numberLabel->contentSize());
    return true;
}

void AnimateLabel::updateLabelNumber(float from, float to, bool animated) {
    // Ends a count that is still under way, without telling the delegate.
    unschedule(kCountTimer);
    startValue = std::max(0.f, from);
    targetValue = std::max(0.f, to);
    if (animated && targetValue - startValue > kEpsilon) {
        elapsed = lastEasedProgress = 0;
        schedule(kCountTimer, updateInterval, [this](float dt) { updateNumber(dt); });
    } else {
        showTarget();
    }
}

float AnimateLabel::eased(float progress) const {
    switch (animateType) {
        case AnimateType::EaseIn: return easing::in(easeRate)(progress);
        case AnimateType::EaseOut: return easing::out(easeRate)(progress);
        case AnimateType::EaseInOut: return easing::inOut(easeRate)(progress);
        case AnimateType::ExponentialIn: return easing::exponentialIn(progress);
        case AnimateType::ExponentialOut: return easing::exponentialOut(progress);
        case AnimateType::ExponentialInOut: return easing::exponentialInOut(progress);
        case AnimateType::SineIn: return easing::sineIn(progress);
        case AnimateType::SineOut: return easing::sineOut(progress);
        case AnimateType::SineInOut: return easing::sineInOut(progress);
        default: return progress;
    }
}

void AnimateLabel::updateNumber(float dt) {
    elapsed += dt;
    // The floor under the duration prevents a division by zero, and the clamp keeps a late tick
    // from passing the end of the curve.
    const float progress = eased(std::clamp(elapsed / std::max(duration, kEpsilon), 0.f, 1.f));
    // The step is the share gained since the last tick: on a count from 0 to 200, going from 0.25
    // to 0.40 adds 30.
    const float step = (targetValue - startValue) * (progress - std::exchange(lastEasedProgress, progress));
    const bool takesWholeSteps = labelFormat == LabelFormat::WholeSteps || currentValue >= kWholeStepsFrom;
    // The least step keeps the number moving where the curve is flat. It can also run ahead of the
    // curve: from 0 to 10 in whole steps, the count is over in ten ticks at most, however long the
    // duration.
    currentValue += std::max(takesWholeSteps ? 1 : 0.01f, step);

    if (elapsed < duration && currentValue < targetValue) {
        updateLabel();
        return;
    }
    showTarget();
    // The timer stops before the delegate is called, so a new count started from the callback is
    // not cancelled here.
    unschedule(kCountTimer);
    if (delegate) delegate->animateLabelDidFinish(this);
}

void AnimateLabel::showTarget() {
    currentValue = startValue = targetValue;
    updateLabel();
}

int AnimateLabel::shownValue() const {
    // The largest int rounds up, out of range, on its way through a float.
    return static_cast<int>(std::min<double>(currentValue, std::numeric_limits<int>::max()));
}

void AnimateLabel::updateLabel() { setString(MVLabelSpriteFrame::countNumberDigits(shownValue())); }

void AnimateLabel::setString(const std::string& text) {
    if (numberLabel) numberLabel->setString(text);
    // The size has to be updated before the fit, which reads the width.
    setContentSize(numberLabel ? numberLabel->contentSize() : Size{});
    fitPerfectWidth();
}

void AnimateLabel::setPerfectWidth(float limit) {
    perfectWidth = limit;
    fitPerfectWidth();
}

void AnimateLabel::fitPerfectWidth() {
    // A label 300 wide with a limit of 200 is scaled to two thirds, and returns to 1 once its text
    // fits. A limit of 0 or less leaves the scale alone.
    if (perfectWidth > 0) setScale(width() > perfectWidth ? perfectWidth / width() : 1);
}

void AnimateLabel::setCharacterOffset(Vec2 offset) {
    if (numberLabel) numberLabel->setCharacterOffset(offset);
}
