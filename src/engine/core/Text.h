#pragma once

#include <string>
#include <string_view>

// Text conversions. None of them depends on the process locale.
namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// The number at the start of `text`, after any white space; 0 when there is none. Values out of
/// range saturate.
int parseInt(std::string_view text);
long long parseInt64(std::string_view text);
double parseDouble(std::string_view text);

/// Malformed bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view characters);

/// The folder of `path` with its closing slash; empty for a bare name.
std::string folderOf(std::string_view path);

}  // namespace engine
