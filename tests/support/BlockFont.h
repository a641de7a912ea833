#pragma once

#include "support/Process.h"

/// A two-page bitmap font of plain squares, written to a folder of its own. Make it after the Stage.
///
/// In design units, a line is 30 high and a letter is 20 square, 5 below the top of its line, with
/// an advance of 25. Page 0 has "a" in red and "b" in green; page 1 has "c" in blue and "я" in white.
/// A space is 10 wide, and a "b" after an "a" moves 5 closer.
class BlockFont {
public:
    BlockFont();

    std::string twoPages() const { return folder_.path() + "blocks_en.fnt"; }
    /// Page 0 alone.
    std::string onePage() const { return folder_.path() + "blocks_ru.fnt"; }
    /// Writes another description beside the pages and returns its path.
    std::string write(const std::string& name, const std::string& description) const;
    const std::string& folder() const { return folder_.path(); }

private:
    TemporaryFolder folder_;
};
