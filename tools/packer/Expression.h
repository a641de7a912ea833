#pragma once

#include <map>
#include <string>

namespace packer {

using Variables = std::map<std::string, std::string>;

/// Replaces every {…} in `text`: a lone variable by its value, anything else by the result of the
/// arithmetic (+ - * / % and min, max, floor, sin, cos in degrees, and random(seed) from 0 to 1).
std::string substitute(const std::string& text, const Variables& variables);

}  // namespace packer
