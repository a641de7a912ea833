/*
 * Keeps the scene tree and its stage state, turns placement into transforms, and draws. The
 * addChild forms end in attach, which links the child, sorts it in by z and, under a running
 * parent, enters it. Removal ends in detach, which exits the child first and unlinks it last.
 * children_ holds counted references while parent_ is a plain pointer, so the two must change
 * together. Drawing goes from visit, which skips a hidden node with its whole subtree, to
 * drawWithChildren.
 */
#include "engine/scene/Node.h"

#include "engine/core/Notifications.h"
#include "engine/render/Renderer.h"

namespace engine {

Node::~Node() {
    stopObserving();
    // An action listed here may since have been started on another node, so only those that still
    // target this one are stopped.
    for (const auto* running : {&actions_, &timers_}) {
        for (Action* action : *running) {
            if (action->target() == this) action->stop();
        }
    }
    // A child may outlive this node through another reference, and must not keep a dangling
    // parent.
    for (Node* child : children_) child->parent_ = nullptr;
}

Transform Node::toParentTransform() const {
    // With size 100 x 50, anchor (0.5, 0.5), position (200, 100) and scale 2, the pivot is (50,
    // 25) and the origin lands at (100, 50).
    const Vec2 pivot = size_.at(anchor_);
    Transform transform = Transform::from(ignoresAnchor_ ? position_ + pivot : position_, rotation_,
                                          {scale_.x * flipScale_, scale_.y});
    transform.origin = transform.apply(-pivot);
    return transform;
}

Transform Node::toWorldTransform() const {
    return parent_ ? parent_->toWorldTransform() * toParentTransform() : toParentTransform();
}

void Node::setZOrder(int z) {
    // The new z is stored even without a parent, ready for a later addChild. An unchanged z keeps
    // the node's place among its equals.
    if (std::exchange(zOrder_, z) == z || !parent_) return;
    // Erasing may drop the last reference to this node, so one is held until it is back in the
    // list.
    RefPtr<Node> self = this;
    std::erase(parent_->children_, this);
    parent_->insertByZ(std::move(self));
}

void Node::addChild(Node* child) {
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int z) {
    if (child) addChild(child, z, child->tag_);
}

void Node::addChild(Node* child, int z, int tag) {
    if (!child) return;
    // No cleanup here, so actions and timers survive a move between parents.
    child->removeFromParent(false);
    child->zOrder_ = z;
    child->tag_ = tag;
    attach(child);
}

void Node::attach(Node* child) {
    child->parent_ = this;
    insertByZ(child);
    if (isRunning_) child->onEnter();
    // onEnter may have removed the child or finished its entry already. If this node is still in
    // transition, its own onEnterFinished reaches the child later.
    if (hasEntered_ && child->isRunning_ && !child->hasEntered_) child->onEnterFinished();
}

void Node::insertByZ(RefPtr<Node> child) {
    // Needs children_ sorted and the child's z already set. Equal z goes last: a new 0 among 0, 0,
    // 1 lands at index 2.
    const auto place = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                        [](int z, const RefPtr<Node>& other) { return z < other->zOrder_; });
    children_.insert(place, std::move(child));
}

Node* Node::findChild(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) { detach(child, cleanup); }

void Node::removeAllChildren(bool cleanup) {
    for (Node* child : std::vector(children_)) detach(child, cleanup);
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::detach(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    // The pool's reference must exist before the erase below, which may drop the last other one.
    ReleasePool::add(RefPtr(child));
    if (child->isRunning_) child->onExit();
    if (cleanup) child->stopEverything();
    // onExit may already have moved the child to another parent. Then nothing is erased here, and
    // the new parent_ must stand.
    if (std::erase(children_, child) > 0) child->parent_ = nullptr;
}

// The three stage hooks walk a copy of the children, and look at each one's state, because a hook
// may add or remove siblings or take its parent off the stage.

void Node::onEnter() {
    // Set before the walk, so a child that a hook adds is entered by attach; the copy does not
    // contain it.
    isRunning_ = true;
    for (Node* child : std::vector(children_)) {
        if (isRunning_ && child->parent_ == this && !child->isRunning_) child->onEnter();
    }
}

void Node::onEnterFinished() {
    hasEntered_ = true;
    for (Node* child : std::vector(children_)) {
        if (child->isRunning_ && !child->hasEntered_) child->onEnterFinished();
    }
}

void Node::onExit() {
    isRunning_ = hasEntered_ = false;
    for (Node* child : std::vector(children_)) {
        if (child->isRunning_) child->onExit();
    }
}

void Node::observe(std::string_view name, std::function<void()> handler) {
    observe(name, [handler = std::move(handler)](Ref*) { handler(); });
}

void Node::observe(std::string_view name, std::function<void(Ref*)> handler) {
    isObserving_ = true;
    Notifications::addObserver(this, name, std::move(handler));
}

void Node::stopObserving() {
    if (std::exchange(isObserving_, false)) Notifications::removeAllObservers(this);
}

void Node::visit(Renderer& renderer, const DrawState& parent) {
    if (!isVisible_) return;
    drawWithChildren(renderer,
                     {parent.transform * toParentTransform(), parent.tint * Tint::from(color_, opacity_)});
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& state) {
    // Colour and opacity cascade separately. This line may replace the whole tint, so alpha is set
    // after it.
    DrawState inherited{state.transform, cascadesColor_ ? state.tint : Tint{}};
    inherited.tint.a = cascadesOpacity_ ? state.tint.a : 1;

    auto child = children_.begin();
    // Relies on the z order: with children at -1, 0 and 2, this loop draws the first, and the
    // later one resumes at 0. Both walk the live list, so drawing must not add or remove children
    // here.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->visit(renderer, inherited);
    draw(renderer, state);
    for (; child != children_.end(); ++child) (*child)->visit(renderer, inherited);
}

}  // namespace engine
