#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"

namespace engine {

/// A button of a Menu, anchored at its centre. The menu selects it while a finger is on it, and
/// unselects and then activates it when the finger lifts there.
class MenuItem : public Node {
public:
    using Callback = std::function<void()>;

    MenuItem() { setAnchor(anchors::kCenter); }

    void setCallback(Callback callback) { callback_ = std::move(callback); }

    bool isSelected() const { return isSelected_; }
    virtual void select() { isSelected_ = true; }
    virtual void unselect() { isSelected_ = false; }
    virtual void activate();

    bool isEnabled() const { return isEnabled_; }
    virtual void setEnabled(bool enabled) { isEnabled_ = enabled; }

private:
    Callback callback_;
    bool isSelected_ = false;
    bool isEnabled_ = true;
};

/// A button that shows one of three nodes, by its state, and is as large as the normal one. Where a
/// state has no node, the normal one stands in. Colour and opacity cascade.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback) {
        return makeWith<MenuItemSprite>(&MenuItemSprite::initWithImages, normal, selected, disabled,
                                        std::move(callback));
    }
    bool initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback);

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    /// A node that already shows another state is refused.
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void select() override;
    void unselect() override;
    void setEnabled(bool enabled) override;

protected:
    enum ImageTag { kNormalTag = 1, kSelectedTag, kDisabledTag };

    virtual void updateImagesVisibility();
    /// The anchor that an image gets; it stands at the item's origin.
    virtual Vec2 anchorFor(const Node& /*image*/, ImageTag) const { return anchors::kBottomLeft; }

private:
    void replaceImage(Node*& slot, Node* image, ImageTag tag);

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

/// A button made of a label, which swells while it is pressed.
class MenuItemLabel : public MenuItem {
public:
    static MenuItemLabel* create(Label* label, Callback callback = {});

    void select() override;
    void unselect() override;

private:
    void zoomTo(float scale);
};

/// A button that steps to its next face each time it is activated, before its callback runs.
class MenuItemToggle : public MenuItem {
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& faces, Callback callback);

    int selectedIndex() const { return index_; }
    /// An index that has no face is ignored.
    void setSelectedIndex(int index);
    MenuItem* face() const { return faces_.empty() ? nullptr : faces_[index_].get(); }

    void select() override;
    void unselect() override;
    void activate() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<RefPtr<MenuItem>> faces_;
    int index_ = 0;
};

}  // namespace engine
