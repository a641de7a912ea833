#pragma once

#include <string>
#include <string_view>

/// Feeds `input` to the reader named "json", "archive" or "migration", and aborts when what comes out
/// breaks a promise. libFuzzer drives it, and the tests replay the cases kept in cases/.
void fuzz(std::string_view target, const std::string& input);
