/*
 * Gives a version string as a constant usable at compile time.
 */
#pragma once

namespace morvek {

constexpr const char* MVKitVersion() { return "MVKit 3.17.2"; }

}  // namespace morvek
