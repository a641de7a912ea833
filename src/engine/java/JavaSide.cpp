#include "engine/java/JavaSide.h"

#include <atomic>

#include "engine/core/Ref.h"

namespace engine {
namespace {

class AbsentSide : public JavaSide {
    std::optional<JavaValue> call(const JavaCall&) override { return std::nullopt; }
};

std::atomic<JavaSide*> installed = nullptr;

}  // namespace

JavaSide& JavaSide::current() {
    static auto& absent = immortal<AbsentSide>();
    JavaSide* side = installed;
    return side ? *side : absent;
}

void JavaSide::install(JavaSide* side) { installed = side; }

}  // namespace engine
