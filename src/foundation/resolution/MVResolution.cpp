/*
 * Maps each resolution type to its portrait size, from which both the layout size and the resource
 * folder's name are derived. Only the size follows the frame's orientation; the folder keeps the
 * portrait name, such as "768x1280", in landscape too.
 */
#include "foundation/resolution/MVResolution.h"

#include "engine/core/Text.h"
#include "foundation/resolution/MVResolutionHelper.h"

using namespace engine;

namespace morvek {
namespace {

Size portraitSize(MVResolutionType type) {
    switch (type) {
        case Resolution480x960: return {480, 960};
        case Resolution768x1280: return {768, 1280};
        case Resolution768x1536: return {768, 1536};
        case Resolution768x1024: return {768, 1024};
        case Resolution1536x2048: return {1536, 2048};
        // Types 4 and 6 end here, as does a number outside the enum.
        default: return {480, 800};
    }
}

}  // namespace

Size MVResolution::getSizeFromType(MVResolutionType type) {
    const Size size = portraitSize(type);
    return MVResolutionHelper::isLandscapeOrientation() ? Size{size.height, size.width} : size;
}

std::string MVResolution::getDefaultSearchPath(MVResolutionType type) {
    return format("%gx%g", portraitSize(type).width, portraitSize(type).height);
}

}  // namespace morvek
