#pragma once

#include <optional>
#include <string>

// What an exported native function needs of JNI, without its header.
namespace engine {

/// Stand for JNIEnv and jstring, and are only ever pointed to.
struct JavaEnv;
struct JavaString;

/// Both convert to and from true UTF-8, not the variant that JNI's own functions speak.
/// A null string gives nothing.
std::optional<std::string> fromJava(JavaEnv* env, JavaString* text);
/// A new local reference.
JavaString* toJava(JavaEnv* env, const std::string& text);

}  // namespace engine
