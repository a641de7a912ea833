#pragma once

#include "engine/core/Values.h"

namespace morvek {

inline constexpr const char* MVLocalizedDescriptionKey = "MVLocalizedDescriptionKey";
inline constexpr const char* MVLocalizedFailureReasonErrorKey = "MVLocalizedFailureReasonErrorKey";

/// What went wrong: a code within a domain, and texts for people in the user info.
class MVError : public engine::Ref {
public:
    MVError() = default;
    MVError(std::string domain, int code, engine::Dictionary* userInfo)
        : code_(code), domain_(std::move(domain)), userInfo_(userInfo) {}

    int code() const { return code_; }
    const std::string& domain() const { return domain_; }
    engine::Dictionary* userInfo() const { return userInfo_; }

    /// Each is null when the user info has no such text.
    engine::String* localizedDescription() const { return textFor(MVLocalizedDescriptionKey); }
    engine::String* localizedFailureReason() const { return textFor(MVLocalizedFailureReasonErrorKey); }

private:
    engine::String* textFor(const char* key) const {
        return userInfo_ ? userInfo_->get<engine::String>(key) : nullptr;
    }

    int code_ = 0;
    std::string domain_ = "MVErrorDomainDefault";
    engine::RefPtr<engine::Dictionary> userInfo_;
};

}  // namespace morvek
