#pragma once

#include "engine/core/Geometry.h"

/// Hears from the two panels that follow an attempt.
class AlertLayerDelegate {
public:
    // The continue alert

    virtual void alertLayerCloseMenuItemAction() = 0;
    /// The alert stays open: checking the gold and dismissing it are up to the owner.
    virtual void alertLayerContinueMenuItmeAction(engine::Vec2 buttonInWorld) = 0;
    /// A video has paid for the continue.
    virtual void alertLayerVideoPlayOnItmeAction() = 0;

    // The stage-clear panel

    virtual void alertLayerGotoNextGameAction() = 0;
    virtual void alertLayerDidShowDone() = 0;

protected:
    ~AlertLayerDelegate() = default;
};
