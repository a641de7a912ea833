#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// Cuts `text` at line feeds and, when `maxWidth` is above 0, wherever a line would pass it: between
/// words where it can, and inside one that is too long by itself.
std::vector<std::u32string> wrapLines(const std::string& text, float maxWidth,
                                      const std::function<float(std::u32string_view)>& widthOf);

}  // namespace engine
