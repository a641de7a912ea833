/*
 * Turns the words after the program's name into an Options value, going from left to right and
 * stopping at the first mistake, whose text is left in `error`. A size counts only when both of
 * its sides are whole numbers within the limits.
 */
#include "desktop/Options.h"

#include <charconv>

namespace desktop {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = 8192;

std::optional<float> parseSide(std::string_view text) {
    // Stays 0 when no number can be read, as with empty text or one too large for an int, so the
    // range check refuses those as well.
    int side = 0;
    const char* end = std::from_chars(text.begin(), text.end(), side).ptr;
    // The number must use up the text: "480px" stops at the 'p' and is refused.
    if (end != text.end() || side < kSmallestSide || side > kLargestSide) return std::nullopt;
    return side;
}

std::optional<engine::Size> parseSize(std::string_view text) {
    // Only the first 'x' splits, so "480x800x2" leaves "800x2" as the height, which fails.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = parseSide(text.substr(0, cross));
    const auto height = parseSide(text.substr(cross + 1));
    if (!width || !height) return std::nullopt;
    return engine::Size{*width, *height};
}

}  // namespace

const char* const Options::kUsage =
    "usage: zundra [--size WxH] [--help] [--version]\n"
    "\n"
    "  --size WxH  open a window of this size, such as 480x800\n"
    "  --help      show this text\n"
    "  --version   show the version\n"
    "\n"
    "Play with the mouse; Escape goes back.\n";

Options Options::parse(const std::vector<std::string>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size() && options.error.empty(); ++i) {
        if (words[i] == "--help") {
            options.wantsHelp = true;
        } else if (words[i] == "--version") {
            options.wantsVersion = true;
        } else if (words[i] == "--size") {
            // Steps onto the value, so that the loop does not take it for an option. When `--size`
            // is the last word there is no value, and that is an error too.
            options.size = ++i < words.size() ? parseSize(words[i]) : std::nullopt;
            if (!options.size)
                options.error = "--size needs a width and a height from 120 to 8192, such as 480x800";
        } else {
            options.error = "unknown option " + words[i] + " (try --help)";
        }
    }
    return options;
}

}  // namespace desktop
