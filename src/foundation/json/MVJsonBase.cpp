#include "foundation/json/MVJsonBase.h"

using namespace engine;

namespace morvek {

void MVJsonBase::addError(int code, const char* message) {
    const auto userInfo = makeOwned<Dictionary>();
    userInfo->set(MVLocalizedDescriptionKey, makeOwned<String>(message ? message : ""));
    if (!trace) trace = makeOwned<Array>();
    trace->add(makeOwned<MVError>("MVJsonErrorDomain", code, userInfo));
}

bool MVJsonBase::fail(MVJsonErrorCode code, const std::string& message) {
    addError(code, message.c_str());
    return false;
}

bool MVJsonBase::descend() {
    return ++depth <= maxDepth_ || maxDepth_ == 0 || fail(JsonTooDeep, "Nested too deep");
}

}  // namespace morvek
