#pragma once

#include "platform/config/MVSocialParamBase.h"
#include "platform/config/MVSocialResponse.h"

namespace morvek {

/// Turns the text of a reply into the response that its request expects.
class MVSocialParser {
public:
    /// Answers a response, or null with `error` set.
    static MVSocialResponse* parser(const char* text, const MVSocialParamBase* param, MVSocialError** error);
};

}  // namespace morvek
