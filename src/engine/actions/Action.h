#pragma once

#include "engine/core/Ref.h"

namespace engine {

class Node;

/// A change to a node, spread over time. Actions.h has the ready-made ones.
///
/// A new kind derives from ActionOf<Itself> and overrides `update`, and `begin` and `end` as needed.
/// An action object runs on one node at a time; `clone` gives another for the next node.
class Action : public Ref {
public:
    static constexpr int kNoTag = -1;

    explicit Action(float duration = 0) { setDuration(duration); }
    Action(const Action& other) : Ref(other), duration_(other.duration_), tag_(other.tag_) {}

    /// A pooled copy that is not running.
    virtual Action* clone() const = 0;

    float duration() const { return duration_; }
    int tag() const { return tag_; }
    /// Null unless the action runs.
    Node* target() const { return target_; }

    void start(Node* target);
    /// Shows the state at `progress`, which an easing curve may push a little outside 0 to 1.
    virtual void update(float progress) = 0;
    /// Ends the action where it stands. Harmless when it is not running.
    void stop();

    /// Moves on by `seconds`. The last step shows progress 1 exactly and then stops.
    virtual void advance(float seconds);

protected:
    /// Frame times are floats, so their sum may fall a hair short of the moment it stands for.
    static constexpr double kTimeTolerance = 1e-5;

    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    virtual void begin() {}
    /// Runs when the action finishes or is stopped, while `target()` still answers.
    virtual void end() {}

private:
    friend class Node;
    friend class Scheduler;

    float duration_ = 0;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
    double elapsed_ = 0;
    /// Counts starts, so that the scheduler can tell this run from an earlier one.
    unsigned run_ = 0;
};

/// Supplies `clone` through the copy constructor of `Derived`.
template <class Derived, class Base = Action>
class ActionOf : public Base {
public:
    using Base::Base;
    Action* clone() const override { return makePooled<Derived>(static_cast<const Derived&>(*this)); }
};

}  // namespace engine
