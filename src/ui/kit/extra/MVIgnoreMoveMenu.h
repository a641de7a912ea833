#pragma once

#include "ui/kit/extra/MVMenu.h"

namespace morvek {

/// A menu for scrolling content. The view under it hears the same touch, and a press comes to nothing
/// once it has become a drag.
class MVIgnoreMoveMenu : public WithMenuFactories<MVIgnoreMoveMenu, MVMenu> {
public:
    bool initWithArray(const std::vector<engine::MenuItem*>& items) override;

    /// Whether touches outside the window of the scroll layer or view that holds the menu are refused.
    virtual bool getClipToBounds() const { return clipToBounds; }
    virtual void setClipToBounds(bool clips) { clipToBounds = clips; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;

private:
    bool isInsideWindow(engine::Vec2 point) const;

    bool clipToBounds = false;
};

}  // namespace morvek
