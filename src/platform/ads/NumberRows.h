#pragma once

#include <array>
#include <vector>

namespace morvek {

/// Reads a remote setting such as "5-1-3_7-2-4": rows parted by "_", their numbers by "-". A missing
/// number is 0, and a null text has no rows.
std::vector<std::array<int, 3>> parseNumberRows(const char* text);

}  // namespace morvek
