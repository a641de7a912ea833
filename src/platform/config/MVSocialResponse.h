#pragma once

#include "engine/core/Values.h"
#include "platform/config/MVSocialError.h"

namespace morvek {

/// A reply that was a JSON object. Its "code" is kept but never interpreted.
class MVSocialResponse : public engine::Ref {
public:
    static MVSocialResponse* create(const engine::Dictionary* reply = nullptr) {
        return engine::makePooled<MVSocialResponse>(reply);
    }
    explicit MVSocialResponse(const engine::Dictionary* reply);

    virtual bool isSuccess() const { return true; }
    /// Null for a response made without a reply.
    MVSocialError* getSocialError() const { return error_; }

private:
    engine::RefPtr<MVSocialError> error_;
};

}  // namespace morvek
