/*
 * Holds all observers in one list, searched by owner and by name. Posting walks a copy of that
 * list, while adding and removing change the list itself, so handlers may do either during a post.
 */
#include "engine/core/Notifications.h"

#include <string>
#include <vector>

namespace engine {
namespace {

struct Observer : Ref {
    const void* owner = nullptr;
    std::string name;
    Notifications::Handler handler;
    // Tells a post that is still walking its copy to pass over an observer already gone from the
    // list.
    bool isRemoved = false;
};

using Observers = std::vector<RefPtr<Observer>>;

Observers& observers() {
    static auto& all = immortal<Observers>();
    return all;
}

template <class Predicate>
void removeIf(Predicate matches) {
    // A dying handler may own objects that remove observers in turn, so the list is settled first.
    Observers removed;
    std::erase_if(observers(), [&](const RefPtr<Observer>& observer) {
        observer->isRemoved = matches(*observer);
        if (observer->isRemoved) removed.push_back(observer);
        return observer->isRemoved;
    });
}

}  // namespace

void Notifications::addObserver(const void* owner, std::string_view name, Handler handler) {
    // Replacing a handler also moves the observer to the end of the calling order.
    removeObserver(owner, name);
    const auto observer = makeOwned<Observer>();
    observer->owner = owner;
    observer->name = name;
    observer->handler = std::move(handler);
    observers().push_back(observer);
}

void Notifications::removeObserver(const void* owner, std::string_view name) {
    removeIf([&](const Observer& observer) { return observer.owner == owner && observer.name == name; });
}

void Notifications::removeAllObservers(const void* owner) {
    removeIf([&](const Observer& observer) { return observer.owner == owner; });
}

void Notifications::post(std::string_view name, Ref* object) {
    // The copied handles keep each observer alive, even one whose handler removes itself while it
    // runs.
    for (const auto& observer : Observers(observers())) {
        if (!observer->isRemoved && observer->name == name) observer->handler(object);
    }
}

}  // namespace engine
