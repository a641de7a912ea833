#include "platform/MVGameCommon.h"

#include "engine/java/JavaSide.h"

namespace morvek {
namespace {

template <class Result>
Result ask(const char* method, const char* signature) {
    const auto answer =
        engine::JavaSide::current().call({"com/morvekstudio/zundra/MVJniHelper", method, signature, {}});
    return answer && std::holds_alternative<Result>(*answer) ? std::get<Result>(*answer) : Result{};
}

}  // namespace

std::string MVGameCommon::getAppVersion() {
    return ask<std::string>("getAppVersion", "()Ljava/lang/String;");
}

bool MVGameCommon::isTraditionalChineseLanguage() { return ask<bool>("isTraditionalChineseLanguage", "()Z"); }

}  // namespace morvek
