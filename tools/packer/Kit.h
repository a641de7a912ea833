#pragma once

#include <pugixml.hpp>

#include "packer/Expression.h"
#include "packer/Lettering.h"
#include "packer/Source.h"

namespace packer {

/// What all pictures share (assets/kit): definitions, templates and lettering styles. It turns a
/// source picture into plain SVG; docs/assets.md describes the additions.
class Kit {
public:
    explicit Kit(const fs::path& folder);

    /// `language` is empty for a picture that is the same in all of them.
    std::string expand(const std::string& svg, const std::string& language) const;

    /// A picture of one caption in a style such as "gold 40". It has the caption's height, and its
    /// width too unless `isTight` trims it to the letters, but not below `minWidth`.
    std::string captionPicture(const Caption& caption, const std::string& style, bool isTight,
                               double minWidth = 0) const;

private:
    struct Style {
        std::string fill;
        std::string outline;
        double outlineWidth;
        double drop;
    };

    void copyChildren(pugi::xml_node from, pugi::xml_node to, const Variables& variables) const;
    void addStamp(pugi::xml_node stamp, pugi::xml_node to, const Variables& variables) const;
    void addCaption(pugi::xml_node element, pugi::xml_node to, const Variables& variables) const;
    Lettering drawCaption(Caption caption, const std::string& style, pugi::xml_node to) const;

    pugi::xml_document sources_;
    std::map<std::string, pugi::xml_node> templates_;
    std::map<std::string, Style> styles_;
    pugi::xml_document definitions_;
};

}  // namespace packer
