/*
 * Implements the buttons that a menu selects, unselects and activates. The base class keeps the
 * state and runs the callback; the subclasses override the state changes to alter what is shown,
 * and call the base first so that isSelected() and isEnabled() are already up to date. The sprite
 * switches visibility among up to three children, the label scales itself, and the toggle keeps
 * just its current face as a child.
 */
#include "engine/input/MenuItem.h"

#include "engine/actions/Actions.h"

namespace engine {

void MenuItem::activate() {
    // A copy, since the callback may replace itself.
    if (isEnabled_ && callback_) Callback{callback_}();
}

bool MenuItemSprite::initWithImages(Node* normal, Node* selected, Node* disabled, Callback callback) {
    setCallback(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    setCascadeColor(true);
    setCascadeOpacity(true);
    return true;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normal_, image, kNormalTag);
    if (normal_) setContentSize(normal_->contentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image, kSelectedTag); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image, kDisabledTag); }

void MenuItemSprite::replaceImage(Node*& slot, Node* image, ImageTag tag) {
    // Also covers one node given for two states at creation: the second slot stays null and the
    // normal image stands in. Giving a slot its own image again changes nothing.
    if (image && image->parent() == this) return;
    removeChild(std::exchange(slot, image));
    if (image) image->setAnchor(anchorFor(*image, tag));
    addChild(image, 0, tag);
    updateImagesVisibility();
}

void MenuItemSprite::select() {
    MenuItem::select();
    updateImagesVisibility();
}

void MenuItemSprite::unselect() {
    MenuItem::unselect();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* wanted = !isEnabled() ? disabled_ : isSelected() ? selected_ : nullptr;
    for (Node* image : {normal_, selected_, disabled_}) {
        // A disabled button without a disabled image has no wanted node and so shows the normal
        // one, even while selected.
        if (image) image->setVisible(image == (wanted ? wanted : normal_));
    }
}

MenuItemLabel* MenuItemLabel::create(Label* label, Callback callback) {
    auto* item = make<MenuItemLabel>();
    item->setCallback(std::move(callback));
    item->setContentSize(label->contentSize());
    item->setCascadeColor(true);
    item->setCascadeOpacity(true);
    item->place(label, item->center());
    return item;
}

void MenuItemLabel::select() {
    MenuItem::select();
    zoomTo(1.2f);
}

void MenuItemLabel::unselect() {
    MenuItem::unselect();
    zoomTo(1);
}

void MenuItemLabel::zoomTo(float scale) {
    constexpr int kZoomTag = -2;
    // A quick release would otherwise leave two zooms pulling at the scale.
    stopAction(kZoomTag);
    run(scaleTo(0.1f, scale), kZoomTag);
}

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& faces, Callback callback) {
    auto* item = make<MenuItemToggle>();
    item->faces_.assign(faces.begin(), faces.end());
    item->setCallback(std::move(callback));
    item->setCascadeColor(true);
    item->setCascadeOpacity(true);
    item->setSelectedIndex(0);
    return item;
}

void MenuItemToggle::setSelectedIndex(int index) {
    if (index < 0 || index >= std::ssize(faces_)) return;
    // Must come before index_ changes, as face() reads it. The old face lives on through faces_.
    removeChild(face(), false);
    index_ = index;
    setContentSize(face()->contentSize());
    place(face(), center());
}

void MenuItemToggle::select() {
    MenuItem::select();
    if (face()) face()->select();
}

void MenuItemToggle::unselect() {
    MenuItem::unselect();
    if (face()) face()->unselect();
}

void MenuItemToggle::activate() {
    // With three faces, index 2 wraps to 0. Testing face() also keeps an empty list from dividing
    // by zero.
    if (isEnabled() && face()) setSelectedIndex((index_ + 1) % static_cast<int>(faces_.size()));
    MenuItem::activate();
}

void MenuItemToggle::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    // Hidden faces too, so that the next one shown matches.
    for (MenuItem* item : faces_) item->setEnabled(enabled);
}

}  // namespace engine
