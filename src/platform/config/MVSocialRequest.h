#pragma once

#include <optional>

#include "engine/io/Http.h"
#include "platform/config/MVSocialParamBase.h"
#include "platform/config/MVSocialResponse.h"

namespace morvek {

class MVSocialRequest;

class MVSocialRequestDelegate {
public:
    virtual void socialRequestDidFail(MVSocialRequest* request, MVSocialError* error) = 0;
    /// A reply was read; whether it is a success is the response's to say.
    virtual void socialRequestDidFinish(MVSocialRequest* request, MVSocialResponse* response) = 0;

protected:
    ~MVSocialRequestDelegate() = default;
};

/// One POST to the configuration server. It keeps itself alive until its delegate has heard the outcome,
/// and is never retried.
class MVSocialRequest : public engine::Ref {
public:
    static MVSocialRequest* create(MVSocialParamBase* param) {
        return engine::makePooled<MVSocialRequest>(param);
    }
    explicit MVSocialRequest(MVSocialParamBase* param) : param(param) {}

    void setDelegate(MVSocialRequestDelegate* listener) { delegate = listener; }
    MVSocialParamBase* getParam() const { return param; }
    MVSocialRequestType getRequestType() const { return param ? param->getType() : SocialRequestNone; }
    /// Takes the place of the setting "onlineConfigUrl".
    const std::optional<std::string>& getUrl() const { return url; }
    void setUrl(std::string address) { url = std::move(address); }

    /// Without an address it fails at once.
    void start();
    void requestCompleted(const engine::HttpResponse* response);

private:
    void fail(const char* message);

    engine::RefPtr<MVSocialParamBase> param;
    std::optional<std::string> url;
    MVSocialRequestDelegate* delegate = nullptr;
};

}  // namespace morvek
