#include "engine/core/Ref.h"

#include <vector>

namespace engine {
namespace {

using Pool = std::vector<RefPtr<Ref>>;

Pool& pool() {
    static auto& objects = immortal<Pool>();
    return objects;
}

}  // namespace

void Ref::release() const {
    if (--references_ > 0) return;
    // A destructor may briefly wrap `this` in a handle; that must not delete it a second time.
    references_ = 1 << 30;
    delete this;
}

void ReleasePool::hold(Ref* object) { pool().emplace_back(object); }

void ReleasePool::drain() {
    // Destructors may pool further objects.
    while (!pool().empty()) Pool().swap(pool());
}

}  // namespace engine
