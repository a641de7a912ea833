#pragma once

#include <string>

namespace engine {

/// What every kind of label has in common.
class TextHolder {
public:
    virtual ~TextHolder() = default;

    virtual const std::string& getString() const = 0;
    virtual void setString(const std::string& text) = 0;
};

}  // namespace engine
