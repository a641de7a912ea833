#pragma once

#include "engine/scene/Layer.h"

namespace morvek {

/// The base of the screens that make room for the banner. Its two hooks strictly alternate.
/// Leaving the stage ends all of the layer's observing, a subclass's included.
class MVAdLayer : public engine::Layer {
protected:
    virtual void willChangeToAdUI() = 0;
    virtual void willChangeToNormalUI() = 0;
    virtual void willShowAd();
    virtual void willDismissAd();

    void onEnter() override;
    void onExit() override;

    bool isInAdLayout = false;
};

}  // namespace morvek
