/*
 * Checks the input, decodes the JSON and picks the response class by the type of the request, not
 * by anything in the reply.
 */
#include "platform/config/MVSocialParser.h"

#include "foundation/json/MVJSON.h"
#include "platform/config/MVSocialResOnlineConfig.h"

using namespace engine;

namespace morvek {

MVSocialResponse* MVSocialParser::parser(const char* text, const MVSocialParamBase* param,
                                         MVSocialError** error) {
    // Gives back null so that a caller can report and return in one statement.
    const auto fail = [error](const char* message) {
        if (error) *error = MVSocialError::create(MVSocialError::kClientFailure, message);
        return nullptr;
    };
    if (!text || !param) return fail("Parser null param");

    // The cast also yields null for valid JSON that is not an object, such as "[1]".
    const auto* reply = dynamic_cast<Dictionary*>(MVJSON::create()->objectWithString(text));
    if (!reply) return fail("Parser string to Dictionary failed!");
    if (param->getType() == SocialRequestOnlineConfig) return MVSocialResOnlineConfig::create(reply);
    return MVSocialResponse::create(reply);
}

}  // namespace morvek
