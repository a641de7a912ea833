#include "engine/actions/Scheduler.h"

#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Entry {
    RefPtr<Action> action;
    unsigned run;
};

std::vector<Entry>& entries() {
    static auto& all = immortal<std::vector<Entry>>();
    return all;
}

}  // namespace

void Scheduler::add(Action* action) { entries().push_back({action, action->run_}); }

void Scheduler::advance(float seconds) {
    const auto isLive = [](const Entry& entry) {
        return entry.action->target() && entry.action->run_ == entry.run;
    };

    // By index and up to the count at the start: actions started on the way join the list for the next frame.
    for (std::size_t i = 0, count = entries().size(); i < count; ++i) {  // NOLINT(modernize-loop-convert)
        if (!isLive(entries()[i])) continue;
        Action* action = entries()[i].action;
        const RefPtr<Node> node = action->target();
        if (node->isRunning() && !node->isPaused()) action->advance(seconds);
    }
    // Through the pool, because a dying action may own a node whose end starts or stops others.
    std::erase_if(entries(),
                  [&](const Entry& entry) { return !isLive(entry) && ReleasePool::add(entry.action); });
}

}  // namespace engine
