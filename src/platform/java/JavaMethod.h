#pragma once

#include <type_traits>

#include "engine/java/JavaSide.h"

namespace morvek {

/// A string argument. A null C string crosses as the empty one.
struct JavaText {
    JavaText(const char* text) : value(text ? text : "") {}
    JavaText(std::string text) : value(std::move(text)) {}

    std::string value;
};

using JavaTexts = std::vector<std::string>;
/// A string result that is nothing when the method is missing.
using OptionalText = std::optional<std::string>;

/// How a C++ type is spelled in a JNI signature.
template <class T>
constexpr const char* javaTypeCode() {
    if constexpr (std::is_void_v<T>) return "V";
    if constexpr (std::is_same_v<T, bool>) return "Z";
    if constexpr (std::is_same_v<T, int>) return "I";
    if constexpr (std::is_same_v<T, float>) return "F";
    if constexpr (std::is_same_v<T, double>) return "D";
    if constexpr (std::is_same_v<T, JavaTexts>) return "[Ljava/lang/String;";
    return "Ljava/lang/String;";
}

template <class Signature>
class JavaMethod;

/// A static Java method, called like a function. Its JNI signature follows from the C++ one, so the
/// two cannot disagree. A method that the Java side lacks does nothing and answers its default.
template <class Result, class... Args>
class JavaMethod<Result(Args...)> {
public:
    /// `ifAbsent` is the default of a bool or int method.
    constexpr JavaMethod(const char* classPath, const char* name, int ifAbsent = 0)
        : classPath_(classPath), name_(name), ifAbsent_(ifAbsent) {}

    Result operator()(Args... args) const {
        const std::string signature =
            (std::string("(") + ... + javaTypeCode<Args>()) + ")" + javaTypeCode<Result>();
        [[maybe_unused]] const auto answer =
            engine::JavaSide::current().call({classPath_, name_, signature, {toValue(std::move(args))...}});

        if constexpr (std::is_arithmetic_v<Result>) {
            const Result* value = answer ? std::get_if<Result>(&*answer) : nullptr;
            return value ? *value : static_cast<Result>(ifAbsent_);
        } else if constexpr (!std::is_void_v<Result>) {
            if (!answer) return {};
            const std::string* text = std::get_if<std::string>(&*answer);
            return text ? *text : std::string();
        }
    }

private:
    static engine::JavaValue toValue(JavaText text) { return std::move(text.value); }
    template <class T>
    static engine::JavaValue toValue(T value) {
        return value;
    }

    const char* classPath_;
    const char* name_;
    int ifAbsent_;
};

}  // namespace morvek
