#pragma once

#include "engine/actions/Action.h"

/// Scales a node towards a size, and snaps it back when it ends or is stopped.
class MVShakeScale : public engine::ActionOf<MVShakeScale> {
public:
    static MVShakeScale* create(float duration, float scale) {
        return createWithStrength(duration, scale, scale);
    }
    static MVShakeScale* createWithStrength(float duration, float scaleX, float scaleY) {
        return engine::makeWith<MVShakeScale>(&MVShakeScale::initWithStrength, duration, scaleX, scaleY);
    }
    virtual bool initWithStrength(float duration, float scaleX, float scaleY);

    void update(float progress) override;

protected:
    void begin() override;
    void end() override;

private:
    float endScaleX = 1;
    float endScaleY = 1;
    float startScaleX = 1;
    float startScaleY = 1;
};
