// The actions of Actions.h that are made of other actions.

#include "engine/actions/Actions.h"

namespace engine {
namespace {

/// Owns its parts, copies them deeply, and stops them when it stops. A callback inside a part may
/// stop the whole, so every loop over the parts checks `target()` again.
class Composite : public Action {
public:
    // Null actions are dropped here, so `parts` can be shorter than the list passed in, or empty.
    explicit Composite(const std::vector<Action*>& actions) {
        std::copy_if(actions.begin(), actions.end(), std::back_inserter(parts),
                     [](Action* part) { return part; });
    }
    Composite(const Composite& other) : Action(other) {
        for (const Action* part : other.parts) parts.emplace_back(part->clone());
    }

protected:
    void end() override {
        for (Action* part : parts) part->stop();
    }

    /// Shows `part` as it is `seconds` after its start, and tells whether it is over.
    static bool seek(Action& part, double seconds, bool isLast) {
        // The tolerance lets a part end slightly early, so that rounding in the summed times
        // doesn't hold it back for another frame.
        const bool isOver = isLast || seconds >= part.duration() - kTimeTolerance;
        // Together can pass negative seconds when an easing curve dips below 0. A part of no
        // length then waits, instead of dividing by zero below.
        if (!isOver && part.duration() == 0) return false;
        part.update(isOver ? 1 : static_cast<float>(seconds / part.duration()));
        // Callers go by `target()` afterwards: Sequence starts a part that has none, and Together
        // passes it over.
        if (isOver) part.stop();
        return isOver;
    }

    std::vector<RefPtr<Action>> parts;
};

class Sequence : public ActionOf<Sequence, Composite> {
public:
    // Rounds are counted as one long run of steps: three steps repeated twice give a `stepCount_`
    // of 6, and step 4 is the part at index 1 in the second round. With no parts the count is 0,
    // so update() never reaches its modulo.
    Sequence(const std::vector<Action*>& steps, int times)
        : ActionOf(steps), stepCount_(parts.size() * std::max(times, 0)) {
        double round = 0;
        for (const Action* part : parts) round += part->duration();
        setDuration(static_cast<float>(round * times));
    }

    void update(float progress) override {
        const double now = static_cast<double>(progress) * duration();
        while (target() && step_ < stepCount_) {
            Action& part = *parts[step_ % parts.size()];
            const double stepStart = stepStart_;
            if (!part.target()) part.start(target());
            // With steps of 0.2 and 0.3 seconds and `now` at 0.25, the first ends, `stepStart_`
            // becomes 0.2 and the second is shown at 0.05. The clamp to 0 covers a step that ended
            // early within the tolerance. Progress 1 finishes all remaining steps, whatever the
            // rounding.
            if (!seek(part, std::max(now - stepStart, 0.0), progress >= 1)) return;
            stepStart_ += part.duration();
            ++step_;
        }
    }

private:
    void begin() override {
        step_ = 0;
        stepStart_ = 0;
    }

    std::size_t stepCount_;
    std::size_t step_ = 0;
    double stepStart_ = 0;
};

class Together : public ActionOf<Together, Composite> {
public:
    explicit Together(const std::vector<Action*>& actions) : ActionOf(actions) {
        for (const Action* part : parts) setDuration(std::max(duration(), part->duration()));
    }

    // With parts of 1 and 0.25 seconds, progress 0.5 is 0.5 seconds, so the shorter part is set to
    // its end and stopped while the longer goes on.
    void update(float progress) override {
        for (Action* part : parts) {
            if (!part->target()) continue;
            // Parts of full length follow an easing curve past its ends.
            if (part->duration() == duration()) {
                part->update(progress);
            } else {
                seek(*part, static_cast<double>(progress) * duration(), progress >= 1);
            }
        }
    }

private:
    void begin() override {
        for (Action* part : parts) part->start(target());
    }
};

class Eased : public ActionOf<Eased, Composite> {
public:
    Eased(easing::Curve curve, Action* action) : ActionOf(std::vector{action}), curve_(std::move(curve)) {
        setDuration(action->duration());
    }
    // Progress 1 bypasses the curve, because some curves miss it: exponentialIn(1) gives 0.999.
    void update(float progress) override { parts.front()->update(progress == 1 ? 1 : curve_(progress)); }

private:
    void begin() override { parts.front()->start(target()); }

    easing::Curve curve_;
};

class Forever : public ActionOf<Forever, Composite> {
public:
    explicit Forever(Action* action) : ActionOf(std::vector{action}) {}
    void update(float) override {}

    void advance(float seconds) override {
        Action& part = *parts.front();
        roundTime_ += seconds;
        // A one-second part with 2.5 seconds on the clock finishes two rounds and is then shown at
        // 0.5.
        while (seek(part, roundTime_, false) && target()) {
            roundTime_ = std::max(roundTime_ - part.duration(), 0.0);
            part.start(target());
            // A part this short may count as over the moment it starts, so it gets one round a
            // frame; otherwise the loop might not end.
            if (part.duration() < kTimeTolerance * 2) return;
        }
    }

private:
    void begin() override {
        roundTime_ = 0;
        parts.front()->start(target());
    }

    double roundTime_ = 0;
};

}  // namespace

Action* sequence(const std::vector<Action*>& steps) { return makePooled<Sequence>(steps, 1); }

Action* together(const std::vector<Action*>& parts) { return makePooled<Together>(parts); }

Action* repeat(Action* action, int times) { return makePooled<Sequence>(std::vector{action}, times); }

Action* forever(Action* action) { return makePooled<Forever>(action); }

Action* ease(easing::Curve curve, Action* action) { return makePooled<Eased>(std::move(curve), action); }

}  // namespace engine
