#pragma once

#include <functional>
#include <string>

namespace engine {

/// Tells whoever cares that the package lacks something that was asked for. The game carries on
/// without it; tests fail on it.
class MissingResource {
public:
    using Listener = std::function<void(const std::string& description)>;

    static void setListener(Listener listener);
    /// `kind` is a word such as "frame" or "sound".
    static void report(const char* kind, const std::string& name);
};

}  // namespace engine
