/*
 * Follows one finger across the menu's items, keeping the item under it selected, and activates
 * that item when the finger lifts. Changes of selection go through moveSelectionTo(), so select()
 * and unselect() stay paired.
 */
#include "engine/input/Menu.h"

namespace engine {

Menu::Menu() {
    setTouchEnabled(true);
    setCascadeColor(true);
    setCascadeOpacity(true);
}

void Menu::alignItemsVertically(float padding) {
    // Starts one padding short, as n items have n - 1 gaps. Heights 20 and 30 with padding 5 give
    // 55, so the centres land at 17.5 and -12.5.
    float total = -padding;
    for (const Node* item : children()) total += item->scaledSize().height + padding;

    float top = total / 2;
    for (Node* item : children()) {
        const float height = item->scaledSize().height;
        item->setPosition({0, top - height / 2});
        top -= height + padding;
    }
}

MenuItem* Menu::getItemForTouch(const Touch& touch) const {
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(touch.location))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(const Touch& touch) {
    if (isTracking_ || !isEnabled() || !isShown()) return false;
    MenuItem* item = getItemForTouch(touch);
    isTracking_ = item != nullptr;
    moveSelectionTo(item);
    return item;
}

void Menu::onTouchMoved(const Touch& touch) {
    if (isTracking_) moveSelectionTo(isEnabled() ? getItemForTouch(touch) : nullptr);
}

void Menu::onTouchEnded(const Touch& touch) {
    // Held here because the cancel below clears selected_; the item is thus unselected before its
    // callback runs.
    const RefPtr<MenuItem> item = selected_;
    Menu::onTouchCancelled(touch);
    // unselect() may have removed or hidden the item.
    if (item && item->parent() == this && item->isShown() && isEnabled()) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    isTracking_ = false;
    moveSelectionTo(nullptr);
}

void Menu::removeChild(Node* child, bool cleanup) {
    if (child == selected_.get()) moveSelectionTo(nullptr);
    Layer::removeChild(child, cleanup);
}

void Menu::onExit() {
    Menu::onTouchCancelled({});
    Layer::onExit();
}

void Menu::moveSelectionTo(MenuItem* item) {
    if (item == selected_) return;
    // selected_ changes first, so that a nested call from unselect() sees the new state.
    if (const RefPtr<MenuItem> previous = std::exchange(selected_, item)) previous->unselect();
    if (item) item->select();
}

}  // namespace engine
