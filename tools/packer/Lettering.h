#pragma once

#include <array>
#include <string>

namespace packer {

/// The languages of captions, in the order of a table's columns.
inline const std::array<std::string, 7> kLanguages{"En", "Zh", "Ru", "Vi", "Th", "Pt", "Id"};

/// A text to be fitted into a box whose top left is the origin.
struct Caption {
    /// May hold line feeds, and "[gap X W]" to leave W pixels free around x = X in its line.
    std::string text;
    std::string language;
    /// The largest size to try.
    double size = 0;
    double width = 0;
    double height = 0;
    /// 0 left, 0.5 centred, 1 right.
    double alignment = 0.5;
    /// What outline and drop add around the letters, in shares of the size.
    double margin = 0;
    double drop = 0;
};

struct Lettering {
    /// The outlines, as SVG path data.
    std::string path;
    /// The size at which the text fits.
    double size = 0;
    /// The stroke width that gives this language's font the common weight.
    double fattening = 0;
    /// The horizontal extent, margins included.
    double left = 0;
    double right = 0;
};

/// Wraps and shrinks the text until it fits. Throws when a glyph is missing or the letters would
/// become too small to read.
Lettering letter(const Caption& caption);

/// The file of a font that the packer draws with, by its name without folder.
std::string fontFile(const std::string& name);

}  // namespace packer
