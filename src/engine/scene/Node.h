#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Renderer;
struct DrawState;

/// A place in the scene tree: it has a position and a size, owns its children, runs actions and
/// timers, and may listen to touches, the back key and notifications.
///
/// A node's own space has its origin at the bottom left of its content. Children draw by z and then
/// by arrival; those of negative z draw behind their parent.
class Node : public Ref {
public:
    static constexpr int kNoTag = -1;

    static Node* create() { return make<Node>(); }

    Node() = default;
    Node(const Node&) = delete;
    ~Node() override;
    virtual bool init() { return true; }

    // Placement

    Vec2 position() const { return position_; }
    float x() const { return position_.x; }
    float y() const { return position_.y; }
    virtual void setPosition(Vec2 position) { position_ = position; }
    void setX(float x) { setPosition({x, y()}); }
    void setY(float y) { setPosition({x(), y}); }

    /// The point, in shares of the size, that stands at the position and about which the node
    /// scales and turns.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor) { anchor_ = anchor; }
    /// When set, the position is that of the bottom-left corner; the anchor remains the pivot.
    bool ignoresAnchorForPosition() const { return ignoresAnchor_; }
    void setIgnoresAnchorForPosition(bool ignores) { ignoresAnchor_ = ignores; }

    /// Before scaling.
    virtual Size contentSize() const { return size_; }
    virtual void setContentSize(Size size) { size_ = size; }
    float width() const { return contentSize().width; }
    float height() const { return contentSize().height; }
    /// The middle of the content, in the node's own space.
    Vec2 center() const { return contentSize().center(); }
    Size scaledSize() const { return {width() * scale_.x, height() * scale_.y}; }

    float scale() const { return scale_.x; }
    float scaleX() const { return scale_.x; }
    float scaleY() const { return scale_.y; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float scaleX, float scaleY) { scale_ = {scaleX, scaleY}; }

    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }
    /// The turn about the upright axis, as of a card; see flipTurn.
    void setFlipAngle(float degrees) { flipScale_ = std::cos(radians(degrees)); }

    Transform toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// Where `position()` lies in the world.
    Vec2 worldPosition() const { return parent_ ? parent_->toWorld(position_) : position_; }
    /// The upright box around the content, in the parent's space.
    Rect boundingBox() const { return toParentTransform().bounds({{}, size_}); }
    bool containsWorldPoint(Vec2 world) const { return Rect{{}, size_}.contains(toLocal(world)); }

    // Appearance

    bool isVisible() const { return isVisible_; }
    void setVisible(bool visible) { isVisible_ = visible; }
    /// Visible, and so are all its ancestors.
    bool isShown() const { return isVisible_ && (!parent_ || parent_->isShown()); }

    int opacity() const { return opacity_; }
    void setOpacity(int opacity) { opacity_ = std::clamp(opacity, 0, kOpaque); }
    Color color() const { return color_; }
    void setColor(Color color) { color_ = color; }
    /// Whether children are multiplied by this node's opacity, or colour, as well. Off at first.
    void setCascadeOpacity(bool cascades) { cascadesOpacity_ = cascades; }
    void setCascadeColor(bool cascades) { cascadesColor_ = cascades; }

    // The tree

    Node* parent() const { return parent_; }
    /// In drawing order. Copy it before a loop that adds or removes children.
    const std::vector<RefPtr<Node>>& children() const { return children_; }

    int zOrder() const { return zOrder_; }
    void setZOrder(int z);
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    /// The shorter forms keep the child's own z and tag. A null child is ignored.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    void addChild(Node* child, int z, int tag);

    /// Anchors, positions and adds `child` in one go, and returns it.
    template <class T>
    T* place(T* child, Vec2 position, int z = 0, Vec2 anchor = anchors::kCenter) {
        if (!child) return nullptr;
        child->setAnchor(anchor);
        child->setPosition(position);
        addChild(child, z);
        return child;
    }

    /// The first child with this tag, provided it is a T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    /// A removed node stays alive until the frame ends, so its own code may safely run on. With
    /// `cleanup`, its actions and timers and those of its descendants stop.
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    /// Part of a scene that is on the stage.
    bool isRunning() const { return isRunning_; }

    // Actions and timers. Both wait while the node is paused or off the stage.

    /// Returns the action. To stop it later, give it a tag.
    Action* run(Action* action, int tag = Action::kNoTag);
    /// Runs `callback` once after `seconds`, as an action.
    Action* after(float seconds, std::function<void()> callback, int tag = Action::kNoTag);
    Action* actionByTag(int tag) const;
    bool hasActions() const;
    /// Stops every action with this tag.
    void stopAction(int tag);
    void stopAllActions();

    /// Calls `tick` with the time since its last call: every frame for an interval of 0, otherwise at
    /// most once a frame. A key that is scheduled already keeps its timer.
    void schedule(const std::string& key, float interval, std::function<void(float)> tick);
    void scheduleOnce(const std::string& key, float seconds, std::function<void()> callback);
    bool isScheduled(const std::string& key) const;
    void unschedule(const std::string& key);

    /// For this node alone, not its children.
    bool isPaused() const { return isPaused_; }
    void setPaused(bool paused) { isPaused_ = paused; }

    // Input and notifications

    bool isTouchEnabled() const { return isTouchEnabled_; }
    /// A listening node is offered every touch, even while it is invisible.
    void setTouchEnabled(bool enabled) { isTouchEnabled_ = enabled; }
    /// Whether a touch that this node claims is hidden from the nodes below. On at first.
    bool swallowsTouches() const { return swallowsTouches_; }
    void setSwallowsTouches(bool swallows) { swallowsTouches_ = swallows; }

    /// True claims the touch, and only a claimed touch goes on to the other three. The default claims
    /// everything, so `setTouchEnabled(true)` alone makes a node modal.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}

    bool isBackKeyEnabled() const { return isBackKeyEnabled_; }
    void setBackKeyEnabled(bool enabled) { isBackKeyEnabled_ = enabled; }
    /// True hides the key from the nodes below.
    virtual bool onBackKey(KeyPhase) { return true; }

    /// Observes a notification until stopObserving or the node's destruction.
    void observe(std::string_view name, std::function<void()> handler);
    void observe(std::string_view name, std::function<void(Ref* object)> handler);
    void stopObserving();

    // Drawing

    /// Draws this node and its descendants; `parent` is what they inherit.
    void visit(Renderer& renderer, const DrawState& parent);

protected:
    // An override of any of the three calls the base version, which passes it on to the children.
    virtual void onEnter();
    /// When the scene's transition has ended; right after onEnter when there is none.
    virtual void onEnterFinished();
    virtual void onExit();

    /// Where every addChild ends up, its z and tag already set.
    virtual void attach(Node* child);

    /// Draws the node's own content.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node between its children. Override it to clip all of that.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& state);

private:
    friend class Director;
    class Timer;

    Node* findChild(int tag) const;
    void insertByZ(RefPtr<Node> child);
    void detach(Node* child, bool cleanup);
    void stopEverything();

    Vec2 position_;
    Vec2 anchor_;
    Size size_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float flipScale_ = 1;
    int opacity_ = kOpaque;
    Color color_;
    int zOrder_ = 0;
    int tag_ = kNoTag;

    Node* parent_ = nullptr;
    std::vector<RefPtr<Node>> children_;
    std::vector<RefPtr<Action>> actions_;
    std::vector<RefPtr<Action>> timers_;

    bool ignoresAnchor_ = false;
    bool isVisible_ = true;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool isRunning_ = false;
    bool hasEntered_ = false;
    bool isPaused_ = false;
    bool isTouchEnabled_ = false;
    bool swallowsTouches_ = true;
    bool isBackKeyEnabled_ = false;
    bool isObserving_ = false;
};

}  // namespace engine
