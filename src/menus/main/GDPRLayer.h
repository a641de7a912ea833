#pragma once

#include "ui/kit/LayerAlertBase.h"

/// Asks for consent to the terms of service and the privacy policy, in Portuguese or else in English.
/// Accepting is the only way out. A screen shows it under this tag and z order.
class GDPRLayer : public LayerAlertBase {
public:
    static constexpr int kTag = 212;
    static constexpr int kZOrder = 8;

    static GDPRLayer* create() { return engine::make<GDPRLayer>(); }
    bool init() override;

    int menuPriority() const override { return -266; }
    int layerPriority() const override { return -265; }

protected:
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;

private:
    void acceptButtonAction();
};
