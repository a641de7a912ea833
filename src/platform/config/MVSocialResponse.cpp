/*
 * Stores the reply's code and message in an error object whatever they say, so a non-null
 * getSocialError is no sign of failure.
 */
#include "platform/config/MVSocialResponse.h"

#include "foundation/util/MVDictionaryUtil.h"

using namespace engine;

namespace morvek {

MVSocialResponse::MVSocialResponse(const Dictionary* reply) {
    if (!reply) return;
    error_ = MVSocialError::create(MVDictionaryUtil::tryToGetIntValue(reply, "code"),
                                   MVDictionaryUtil::tryToGetStringValue(reply, "errMsg")->text());
}

}  // namespace morvek
