#include "ui/kit/extra/MVIgnoreMoveMenu.h"

#include "ui/kit/extra/MVScrollLayer.h"
#include "ui/kit/extra/MVScrollLayerTest.h"

using namespace engine;

namespace morvek {
namespace {

/// How far a finger may stray, in points, and still be pressing.
constexpr float kPressTolerance = 10;

}  // namespace

bool MVIgnoreMoveMenu::initWithArray(const std::vector<MenuItem*>& items) {
    if (!MVMenu::initWithArray(items)) return false;
    updateTouchListener(false);
    return true;
}

bool MVIgnoreMoveMenu::onTouchBegan(const Touch& touch) {
    return (!getClipToBounds() || isInsideWindow(touch.location)) && MVMenu::onTouchBegan(touch);
}

void MVIgnoreMoveMenu::onTouchMoved(const Touch& touch) {
    if ((touch.location - touch.startLocation).length() > kPressTolerance) moveSelectionTo(nullptr);
}

bool MVIgnoreMoveMenu::isInsideWindow(Vec2 point) const {
    Node* grandparent = parent() ? parent()->parent() : nullptr;
    if (dynamic_cast<MVScrollLayerContainer*>(parent()) && dynamic_cast<MVScrollLayer*>(grandparent))
        return grandparent->containsWorldPoint(point);

    // The menu may be the zooming view's container, or lie in it.
    for (Node* holder : {parent(), grandparent}) {
        if (const auto* view = dynamic_cast<MVScrollLayerTest*>(holder))
            return view->getTouchRect().contains(point);
    }
    return true;
}

}  // namespace morvek
