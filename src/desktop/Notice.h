#pragma once

#include <string>

namespace desktop {

/// The pictures and captions of the desktop's own cards. It stays loaded once it has been needed.
inline constexpr const char* kDesktopSheet = "Desktop/Desktop";

/// Shows a caption of that sheet for a moment, over everything, in the place of any earlier one.
void showNotice(const std::string& caption);

}  // namespace desktop
