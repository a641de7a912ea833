#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace morvek {

/// Why a request failed, or the code and message that its reply carried.
class MVSocialError : public engine::Ref {
public:
    /// The code of the failures that the game finds itself.
    static constexpr int kClientFailure = 1;

    static MVSocialError* create(int code = 0, std::string message = {}) {
        return engine::makePooled<MVSocialError>(code, std::move(message));
    }
    MVSocialError(int code, std::string message) : code(code), errMsg(std::move(message)) {}

    int getCode() const { return code; }
    void setCode(int value) { code = value; }
    const std::string& getErrMsg() const { return errMsg; }
    void setErrMsg(std::string message) { errMsg = std::move(message); }

private:
    int code;
    std::string errMsg;
};

}  // namespace morvek
