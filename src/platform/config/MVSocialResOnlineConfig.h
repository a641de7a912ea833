#pragma once

#include "platform/config/MVSocialOnlineConfig.h"
#include "platform/config/MVSocialResponse.h"

namespace morvek {

/// The reply to a request for the online configuration. One without a configuration is a failure, so
/// that the server's errors never wipe the stored limits.
class MVSocialResOnlineConfig : public MVSocialResponse {
public:
    static MVSocialResOnlineConfig* create(const engine::Dictionary* reply = nullptr) {
        return engine::makePooled<MVSocialResOnlineConfig>(reply);
    }
    explicit MVSocialResOnlineConfig(const engine::Dictionary* reply)
        : MVSocialResponse(reply),
          onlineConfig(
              MVSocialOnlineConfig::create(reply ? reply->get<engine::Dictionary>("data") : nullptr)) {}

    bool isSuccess() const override { return onlineConfig; }
    MVSocialOnlineConfig* getOnlineConfig() const { return onlineConfig; }

private:
    engine::RefPtr<MVSocialOnlineConfig> onlineConfig;
};

}  // namespace morvek
