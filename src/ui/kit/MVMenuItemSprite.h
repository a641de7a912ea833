#pragma once

#include "engine/input/MenuItem.h"
#include "ui/kit/IdleWobble.h"

namespace morvek {

enum ItemsAction : int { ItemsActionPulse, ItemsActionWobble };

class MVMenuItemSpriteDelegte {
public:
    virtual void MenuItemSpriteDelegte_Selected() = 0;
    virtual void MenuItemSpriteDelegte_Unselected() = 0;

protected:
    ~MVMenuItemSpriteDelegte() = default;
};

/// A button with an image for each state. It can tell a delegate when it is held, bounce when
/// pressed, and pulse or wobble while it waits. An image that is scaled down stays about centred.
class MVMenuItemSprite : public engine::MenuItemSprite {
public:
    using Node = engine::Node;

    static MVMenuItemSprite* createWithData(Node* normal, Node* selected, Callback callback,
                                            float idleStagger, bool pressBounce, ItemsAction kind);
    static MVMenuItemSprite* createWithNormal(Node* normal, Node* selected, Callback callback = {},
                                              bool pressBounce = false);
    static MVMenuItemSprite* createWithNormal(Node* normal, Node* selected, Node* disabled, Callback callback,
                                              bool pressBounce = false);
    /// The usual pair of images: `face` is called twice, and the second is shrunk for the pressed state.
    static MVMenuItemSprite* createWithFace(const std::function<Node*()>& face, Callback callback = {});

    bool initWithData(Node* normal, Node* selected, Callback callback, float stagger, bool pressBounce,
                      ItemsAction kind);
    bool initWithNormal(Node* normal, Node* selected, Node* disabled, Callback callback, bool pressBounce);

    /// The press-bounce switch.
    bool getSelectedAction() const { return selectedActionOn; }
    void setSelectedAction(bool on) { selectedActionOn = on; }
    MVMenuItemSpriteDelegte* getDelegate() const { return delegate; }
    void setDelegate(MVMenuItemSpriteDelegte* newDelegate) { delegate = newDelegate; }

    void select() override;
    void unselect() override;

    /// Restarts the idle animation, if the button has one.
    void repeatForeverAction();
    void selectedAction();
    void stopSelectedAction();
    /// A slow breathing motion, for the caller to run.
    static engine::Action* slowlyScaleAction();

protected:
    engine::Vec2 anchorFor(const Node& image, ImageTag tag) const override;

private:
    static constexpr int kBounceTag = 30;

    float idleStagger = 0;
    ItemsAction itemsAction = ItemsActionPulse;
    bool selectedActionOn = false;
    MVMenuItemSpriteDelegte* delegate = nullptr;
};

}  // namespace morvek
