/*
 * Hands one listener a description such as: frame "hero.png".
 */
#include "engine/core/MissingResource.h"

#include "engine/core/Ref.h"

namespace engine {
namespace {

MissingResource::Listener& listener() {
    static auto& instance = immortal<MissingResource::Listener>();
    return instance;
}

}  // namespace

// A new listener takes the place of the old one, and an empty function turns reports off.
void MissingResource::setListener(Listener newListener) { listener() = std::move(newListener); }

void MissingResource::report(const char* kind, const std::string& name) {
    if (listener()) listener()(std::string(kind) + " \"" + name + '"');
}

}  // namespace engine
