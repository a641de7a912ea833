#pragma once

#include "ui/kit/MVLabelSpriteFrame.h"

class AnimateLabel;

class AnimateLabelDelegate {
public:
    virtual ~AnimateLabelDelegate() = default;

    /// Once for each count that runs to its end; not for a number that is shown at once.
    virtual void animateLabelDidFinish(AnimateLabel* label) = 0;
};

/// A number that counts up along an easing curve in a set time, with commas between its thousands.
class AnimateLabel : public engine::Node {
public:
    /// With WholeSteps, every step of a count adds 1 at least.
    enum class LabelFormat { FineSteps = 1, WholeSteps };
    enum class AnimateType {
        Linear = 1,
        EaseIn,
        EaseOut,
        EaseInOut,
        ExponentialIn,
        ExponentialOut,
        ExponentialInOut,
        SineIn,
        SineOut,
        SineInOut,
    };

    static AnimateLabel* create(const std::string& text, const std::string& framePrefix,
                                const std::string& batchTextureFile) {
        return engine::makeWith<AnimateLabel>(&AnimateLabel::initWithLabelSpriteFrame, text, framePrefix,
                                              batchTextureFile);
    }
    bool initWithLabelSpriteFrame(const std::string& text, const std::string& framePrefix,
                                  const std::string& batchTextureFile);

    /// Counts on from what is shown; `from` only sets the size of the steps. Negative values count as 0,
    /// and a target that is not above `from` is shown at once.
    void updateLabelNumber(float from, float to, bool animated);
    void updateLabelNumber(int from, int to, bool animated) {
        updateLabelNumber(static_cast<float>(from), static_cast<float>(to), animated);
    }
    void updateLabelNumber(float to, bool animated) { updateLabelNumber(currentValue, to, animated); }
    void updateLabelNumber(int to, bool animated) { updateLabelNumber(shownValue(), to, animated); }

    virtual void setString(const std::string& text);
    /// The label shrinks to fit this width, when it is above 0, but never grows.
    void setPerfectWidth(float limit);
    void setCharacterOffset(engine::Vec2 offset);

    virtual AnimateLabelDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(AnimateLabelDelegate* value) { delegate = value; }
    virtual LabelFormat getLabelFormat() const { return labelFormat; }
    virtual void setLabelFormat(LabelFormat value) { labelFormat = value; }
    virtual AnimateType getAnimateType() const { return animateType; }
    virtual void setAnimateType(AnimateType value) { animateType = value; }
    /// Kept for the owner; the count takes no notice of it.
    virtual float getMaxNumber() const { return maxNumber; }
    virtual void setMaxNumber(float value) { maxNumber = value; }
    /// Seconds between steps; 0 is every frame.
    virtual float getUpdateInterval() const { return updateInterval; }
    virtual void setUpdateInterval(float seconds) { updateInterval = seconds; }
    /// The exponent of the three Ease curves.
    virtual float getEaseRate() const { return easeRate; }
    virtual void setEaseRate(float value) { easeRate = value; }
    virtual float getElapsed() const { return elapsed; }
    virtual void setElapsed(float seconds) { elapsed = seconds; }
    virtual float getDuration() const { return duration; }
    virtual void setDuration(float seconds) { duration = seconds; }

private:
    int shownValue() const;
    float eased(float progress) const;
    void updateNumber(float dt);
    void showTarget();
    void updateLabel();
    void fitPerfectWidth();

    AnimateLabelDelegate* delegate = nullptr;
    LabelFormat labelFormat = LabelFormat::FineSteps;
    AnimateType animateType = AnimateType::SineIn;
    float maxNumber = 9999999;
    float updateInterval = 0;
    float easeRate = 3;
    float elapsed = 0;
    float duration = 1.5f;
    float startValue = 0;
    float targetValue = 0;
    float currentValue = 0;
    float lastEasedProgress = 0;
    float perfectWidth = -1;
    morvek::MVLabelSpriteFrame* numberLabel = nullptr;
};
