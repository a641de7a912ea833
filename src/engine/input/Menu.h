#pragma once

#include "engine/input/MenuItem.h"
#include "engine/scene/Layer.h"

namespace engine {

/// A layer, at the origin until moved, that turns touches into presses of its MenuItem children.
/// It follows one finger at a time and lets every touch that misses its items through. Colour and
/// opacity cascade.
class Menu : public Layer {
public:
    static Menu* create() { return make<Menu>(); }
    Menu();

    /// A disabled menu claims no touch, and a press that is under way comes to nothing.
    virtual bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled) { isEnabled_ = enabled; }

    /// Stacks the items, first on top, centred on the menu's origin.
    void alignItemsVertically(float padding = 5);

    /// The first visible, enabled item under the touch.
    virtual MenuItem* getItemForTouch(const Touch& touch) const;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

    void removeChild(Node* child, bool cleanup = true) override;

protected:
    void onExit() override;

    bool isTracking() const { return isTracking_; }
    MenuItem* selectedItem() const { return selected_; }
    /// Unselects the pressed item and selects `item`, which may be null.
    void moveSelectionTo(MenuItem* item);

private:
    RefPtr<MenuItem> selected_;
    bool isEnabled_ = true;
    bool isTracking_ = false;
};

}  // namespace engine
