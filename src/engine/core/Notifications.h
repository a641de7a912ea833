#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Ref.h"

namespace engine {

/// Named broadcasts between objects that do not know each other. Nodes use Node::observe.
///
/// Observers are called in the order they were added. One added during a post misses that post, and
/// one removed during a post is not called any more.
class Notifications {
public:
    using Handler = std::function<void(Ref* object)>;

    /// An owner observes a name once: a second handler replaces the first.
    static void addObserver(const void* owner, std::string_view name, Handler handler);
    static void removeObserver(const void* owner, std::string_view name);
    static void removeAllObservers(const void* owner);

    static void post(std::string_view name, Ref* object = nullptr);
};

}  // namespace engine
