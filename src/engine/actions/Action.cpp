/*
 * Runs an action from `begin` through its updates to `end`. Starting again first ends the run in
 * progress, so each `begin` is matched by an `end`.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::start(Node* target) {
    stop();
    target_ = target;
    elapsed_ = 0;
    ++run_;
    begin();
}

void Action::stop() {
    if (!target_) return;
    end();
    target_ = nullptr;
}

void Action::advance(float seconds) {
    const unsigned run = run_;
    elapsed_ += seconds;
    // With a duration of 0 the first step is already the last, which also avoids dividing by zero.
    const bool isLast = elapsed_ >= duration_ - kTimeTolerance;
    update(isLast ? 1 : static_cast<float>(elapsed_ / duration_));
    // The update may have started this same action again; the changed count then keeps the new run
    // from being stopped.
    if (isLast && run == run_) stop();
}

}  // namespace engine
