/*
 * Turns the host's touches into calls on scene nodes. touchBegan() offers a new finger to the
 * listening nodes, overlay before scene, and records those that accept it as its claimants; later
 * moves, the lift or a cancel go to these claimants alone. Callbacks may change the tree or the
 * map of fingers, so the code walks over copies and checks a node again before calling it.
 */
#include "engine/input/Input.h"

#include "engine/scene/Director.h"

namespace engine {
namespace {

void collectTopFirst(Node& node, bool (Node::*listens)() const, std::vector<RefPtr<Node>>& found) {
    const auto& children = node.children();
    // Relies on the children being sorted by z order: with -1, 0 and 2 the visit goes 2, 0, the
    // node itself, then -1.
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->zOrder() >= 0; ++child)
        collectTopFirst(**child, listens, found);
    if ((node.*listens)()) found.emplace_back(&node);
    for (; child != children.rend(); ++child) collectTopFirst(**child, listens, found);
}

}  // namespace

void Input::touchBegan(int id, Vec2 pixel) {
    // An id that comes back without a lift has its old press cancelled first.
    if (const auto stale = fingers_.extract(id)) deliver(stale.mapped(), &Node::onTouchCancelled);
    const View& view = director_.view();
    const Vec2 location = view.toDesign(pixel);
    if (!Rect{{}, view.designSize}.contains(location)) return;

    Finger finger{{id, location, location, location}, {}};
    for (const auto& node : listeners(&Node::isTouchEnabled)) {
        // An earlier callback may have begun a scene change.
        if (!director_.acceptsInput()) break;
        if (!node->isRunning() || !node->isTouchEnabled() || !node->onTouchBegan(finger.touch)) continue;
        finger.claimants.push_back(node);
        if (node->swallowsTouches()) break;
    }
    fingers_[id] = std::move(finger);
}

void Input::touchMoved(int id, Vec2 pixel) {
    const auto found = fingers_.find(id);
    if (found == fingers_.end() || !director_.acceptsInput()) return;
    moveTo(found->second.touch, pixel);
    // Passes a copy, because a handler may call cancelTouches() and so erase the map entry.
    deliver(Finger(found->second), &Node::onTouchMoved);
}

void Input::touchEnded(int id, Vec2 pixel) {
    const auto lifted = fingers_.extract(id);
    if (!lifted) return;
    moveTo(lifted.mapped().touch, pixel);
    // A finger lifted during a scene change is cancelled, so that it can't count as a press.
    deliver(lifted.mapped(), director_.acceptsInput() ? &Node::onTouchEnded : &Node::onTouchCancelled);
}

void Input::cancelTouches() {
    // The map is emptied before the first handler runs.
    for (const auto& [id, finger] : std::exchange(fingers_, {})) deliver(finger, &Node::onTouchCancelled);
}

void Input::backKey(KeyPhase phase) {
    for (const auto& node : listeners(&Node::isBackKeyEnabled)) {
        if (!director_.acceptsInput()) return;
        if (node->isRunning() && node->isBackKeyEnabled() && node->onBackKey(phase)) return;
    }
}

std::vector<RefPtr<Node>> Input::listeners(bool (Node::*listens)() const) const {
    std::vector<RefPtr<Node>> found;
    collectTopFirst(director_.overlay(), listens, found);
    if (Node* scene = director_.runningScene()) collectTopFirst(*scene, listens, found);
    return found;
}

void Input::moveTo(Touch& touch, Vec2 pixel) const {
    touch.previousLocation = std::exchange(touch.location, director_.view().toDesign(pixel));
}

void Input::deliver(const Finger& finger, void (Node::*handler)(const Touch&)) {
    for (const auto& node : finger.claimants) {
        if (node->isRunning() && node->isTouchEnabled()) (node.get()->*handler)(finger.touch);
    }
}

}  // namespace engine
