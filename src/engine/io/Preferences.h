#pragma once

#include <string>

#include "engine/core/Values.h"

namespace engine {

/// A read-only view of the stored key-value preferences: "preferences.plist" in the writable folder,
/// as it was when this object was made.
class Preferences {
public:
    Preferences();

    std::string text(const std::string& key, const std::string& fallback = {}) const;
    int integer(const std::string& key, int fallback = 0) const;
    bool flag(const std::string& key, bool fallback = false) const;

private:
    RefPtr<Dictionary> values_;
};

}  // namespace engine
