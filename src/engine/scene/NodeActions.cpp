// Node's actions and timers.

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

using Actions = std::vector<RefPtr<Action>>;

// Drops an earlier entry for the same action, so a restart never lists it twice, and clears out
// entries that no longer target this node.
void launch(Node* node, Actions& running, Action* action) {
    action->start(node);
    std::erase_if(running, [&](Action* other) { return other == action || other->target() != node; });
    running.emplace_back(action);
    Scheduler::add(action);
}

template <class Predicate>
Action* findRunning(const Node* node, const Actions& running, Predicate matches) {
    // Lists are pruned only on launch and stop, so an entry may have ended or moved to another
    // node. The target test skips it.
    for (Action* action : running) {
        if (action->target() == node && matches(action)) return action;
    }
    return nullptr;
}

template <class Predicate>
void stopRunning(const Node* node, Actions& running, Predicate matches) {
    // The copy keeps the loop valid, and the actions alive, if stopping one changes the list.
    for (Action* action : Actions(running)) {
        if (action->target() == node && matches(action)) action->stop();
    }
    std::erase_if(running, [&](Action* action) { return action->target() != node; });
}

bool any(const Action*) { return true; }

auto tagged(int tag) {
    return [tag](const Action* action) { return action->tag() == tag; };
}

}  // namespace

/// A schedule, run by the same machinery as actions but kept apart from them.
class Node::Timer : public ActionOf<Timer> {
public:
    Timer(std::string key, float interval, bool repeats, std::function<void(float)> tick)
        : ActionOf(interval), key_(std::move(key)), repeats_(repeats), tick_(std::move(tick)) {}

    // The predicate holds `key` by reference and must not outlive it. The cast requires that
    // timers_ hold nothing but Timers.
    static auto named(const std::string& key) {
        return [&key](const Action* timer) { return static_cast<const Timer*>(timer)->key_ == key; };
    }

    void update(float) override {}

    // Two clocks run: sinceTick_ is the true time reported to the callback, phase_ the position
    // within the interval. With an interval of 0.5, two frames of 0.3 tick once with 0.6 and leave
    // a phase of 0.1, so the next tick is due after 0.4. A frame spanning several intervals still
    // ticks once.
    void advance(float seconds) override {
        sinceTick_ += seconds;
        phase_ += seconds;
        if (phase_ < duration() - kTimeTolerance) return;
        // Keeping the remainder holds the beat steady.
        phase_ = duration() > 0 ? std::fmod(phase_ - duration(), duration()) : 0;
        // Stopping comes before the callback, which therefore finds the key free and may schedule
        // it again.
        if (!repeats_) stop();
        tick_(std::exchange(sinceTick_, 0.f));
    }

private:
    std::string key_;
    bool repeats_;
    std::function<void(float)> tick_;
    float sinceTick_ = 0;
    double phase_ = 0;
};

Action* Node::run(Action* action, int tag) {
    if (!action) return nullptr;
    // A restarted action loses its former tag, even when the caller gives none.
    action->tag_ = tag;
    launch(this, actions_, action);
    return action;
}

Action* Node::after(float seconds, std::function<void()> callback, int tag) {
    // Being an action, this is cancelled by stopAllActions, which leaves a scheduleOnce timer
    // running.
    return run(sequence({delay(seconds), call(std::move(callback))}), tag);
}

Action* Node::actionByTag(int tag) const { return findRunning(this, actions_, tagged(tag)); }

bool Node::hasActions() const { return findRunning(this, actions_, any); }

void Node::stopAction(int tag) { stopRunning(this, actions_, tagged(tag)); }

void Node::stopAllActions() { stopRunning(this, actions_, any); }

void Node::schedule(const std::string& key, float interval, std::function<void(float)> tick) {
    if (!isScheduled(key)) launch(this, timers_, makePooled<Timer>(key, interval, true, std::move(tick)));
}

void Node::scheduleOnce(const std::string& key, float seconds, std::function<void()> callback) {
    // schedule and scheduleOnce share one set of keys; while a key is in use, the new callback is
    // dropped.
    if (isScheduled(key)) return;
    launch(this, timers_,
           makePooled<Timer>(key, seconds, false, [callback = std::move(callback)](float) { callback(); }));
}

bool Node::isScheduled(const std::string& key) const { return findRunning(this, timers_, Timer::named(key)); }

void Node::unschedule(const std::string& key) { stopRunning(this, timers_, Timer::named(key)); }

// Actions and timers live in separate lists, so each needs its own stop before the descendants get
// theirs.
void Node::stopEverything() {
    stopAllActions();
    stopRunning(this, timers_, any);
    for (Node* child : std::vector(children_)) child->stopEverything();
}

}  // namespace engine
