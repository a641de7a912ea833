#pragma once

#include "engine/input/MenuItem.h"
#include "ui/kit/IdleWobble.h"

/// The button of almost every screen: one image, which shrinks while pressed and may wobble while it
/// waits.
class MenuItemNormalSprite : public engine::MenuItemSprite {
public:
    static MenuItemNormalSprite* create(engine::Node* normal, Callback callback = {},
                                        float idleStagger = kNoWobble) {
        return create(normal, nullptr, std::move(callback), idleStagger);
    }
    static MenuItemNormalSprite* create(engine::Node* normal, engine::Node* disabled, Callback callback,
                                        float idleStagger = kNoWobble) {
        return engine::make<MenuItemNormalSprite>(normal, disabled, std::move(callback), idleStagger);
    }

    using MenuItemSprite::init;
    bool init(engine::Node* normal, engine::Node* disabled, Callback callback, float stagger);

    /// The scale it returns to after a press.
    float getTargetScale() const { return targetScale; }
    void setTargetScale(float scale) { targetScale = scale; }

    /// Does nothing for a stagger of 0 or less.
    void startRepeatForeverAction(float stagger);
    void stopRepeatForeverAction() { stopAction(kIdleActionTag); }

    void select() override;
    void unselect() override;
    /// A button that has been used stops asking for attention.
    void activate() override;

private:
    float idleStagger = kNoWobble;
    float targetScale = 1;
};
