#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or a result. Texts are UTF-8; a void result and a null string are both the monostate.
using JavaValue =
    std::variant<std::monostate, bool, int, float, double, std::string, std::vector<std::string>>;

/// One call of a static method.
struct JavaCall {
    std::string classPath;
    std::string method;
    std::string signature;
    std::vector<JavaValue> arguments;
};

/// The seam to the application's Java side: a virtual machine, the desktop's stand-in or a test's
/// script. Any thread may call through it.
class JavaSide {
public:
    /// Until a side is installed, every method is missing.
    static JavaSide& current();
    static void install(JavaSide* side);

    virtual ~JavaSide() = default;

    /// Nothing when the class or the method does not exist.
    virtual std::optional<JavaValue> call(const JavaCall& call) = 0;
};

}  // namespace engine
