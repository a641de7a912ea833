#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

/// How the design area lies in the host's frame: all of it shown, scaled evenly and centred.
class View {
public:
    std::string name;
    /// In pixels. The host keeps it up to date.
    Size frameSize{480, 800};
    /// In design units.
    Size designSize{480, 800};
    float dotsPerInch = 160;

    /// Pixels to a design unit.
    float scale() const {
        return std::min(frameSize.width / designSize.width, frameSize.height / designSize.height);
    }

    /// The design area in whole pixels.
    Rect viewport() const {
        const Size size{std::round(designSize.width * scale()), std::round(designSize.height * scale())};
        const Vec2 margin = frameSize.center() - size.center();
        return {{std::floor(margin.x), std::floor(margin.y)}, size};
    }

    /// From pixels counted from the frame's top left to design units, and back.
    Vec2 toDesign(Vec2 pixel) const {
        return (Vec2{pixel.x, frameSize.height - pixel.y} - viewport().origin) / scale();
    }
    Vec2 toFrame(Vec2 point) const {
        const Vec2 pixel = viewport().origin + point * scale();
        return {pixel.x, frameSize.height - pixel.y};
    }
};

}  // namespace engine
