#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace morvek {

/// The "msgId" of a request.
enum MVSocialRequestType : int { SocialRequestNone = 0, SocialRequestOnlineConfig = 50010 };

/// What a request asks of the server.
class MVSocialParamBase : public engine::Ref {
public:
    virtual MVSocialRequestType getType() const { return type_; }
    /// As JSON text.
    virtual std::string getRequestString() const = 0;

protected:
    explicit MVSocialParamBase(MVSocialRequestType type) : type_(type) {}

private:
    MVSocialRequestType type_;
};

}  // namespace morvek
