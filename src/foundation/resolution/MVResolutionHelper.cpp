/*
 * Picks one resolution type for the device and derives the design size, content scale and resource
 * folder from it. Setting a list of supported resolutions starts the choice: the types nearest in
 * shape are gathered, then the one nearer in size is stored in type_. The other getters read
 * type_, so their answers change whenever a new list or type is fitted.
 */
#include "foundation/resolution/MVResolutionHelper.h"

#include "engine/scene/Director.h"

using namespace engine;

namespace morvek {
namespace {

using Types = std::vector<MVResolutionType>;

// Shape differences closer than this count as a tie, which is then settled by size.
constexpr float kSameAspect = 0.0012f;

Types nearestInShape(const Types& types, Size frame) {
    Types nearest;
    float least = 0;
    for (const MVResolutionType type : types) {
        const Size size = MVResolution::getSizeFromType(type);
        // An exact match stands alone, so the comparison by size cannot replace it.
        if (size == frame) return {type};

        // A 1080x1920 frame has the ratio 0.5625: 768x1280 is off by 0.0375 and 768x1536 by
        // 0.0625, so the first is kept.
        const float difference = std::abs(frame.width / frame.height - size.width / size.height);
        // Tested before the smaller difference, so that a near tie joins the list instead of
        // replacing it.
        if (!nearest.empty() && std::abs(difference - least) < kSameAspect) {
            nearest.push_back(type);
        } else if (nearest.empty() || difference < least) {
            nearest = {type};
            least = difference;
        }
    }
    return nearest;
}

bool isNearerInSize(MVResolutionType candidate, MVResolutionType choice, Size frame) {
    const auto isNearerBy = [&](float Size::*side) {
        const auto distance = [&](MVResolutionType type) {
            return std::trunc(std::abs(MVResolution::getSizeFromType(type).*side - frame.*side));
        };
        return distance(candidate) < distance(choice);
    };
    // One nearer side is enough, so two types can each be nearer than the other; the later in the
    // list then wins.
    return isNearerBy(&Size::width) || isNearerBy(&Size::height);
}

}  // namespace

MVResolutionHelper* MVResolutionHelper::sharedResolutionHelper() {
    static auto& helper = immortal<MVResolutionHelper>();
    return &helper;
}

// Runs while the shared static is being initialised, so nothing called from here may ask for
// sharedResolutionHelper(). The frame size is read here too, and must be known by the first use.
MVResolutionHelper::MVResolutionHelper() { support({Resolution768x1280, Resolution768x1536}); }

MVFitResolutionType MVResolutionHelper::getFitResolutionType(MVResolutionType type) {
    if (type == Resolution480x960 || type == Resolution768x1536) return FitResolution480x960;
    if (type == Resolution768x1024 || type == Resolution1536x2048) return FitResolution768x1024;
    return FitResolution480x800;
}

float MVResolutionHelper::getFitContentScale(MVResolutionType type) {
    // Art 768 wide on a design 480 wide: 768 / 480 = 1.6.
    if (type >= Resolution480x800Dense && type <= Resolution768x1536) return 1.6f;
    return getFitResolutionType(type) == FitResolution768x1024 ? 2 : 1;
}

float MVResolutionHelper::getAlertScaleForResolution() {
    const bool isShort =
        sharedResolutionHelper()->getFitResolutionType() == FitResolution480x800 && windowSize().height < 750;
    return isShort ? 0.9f : 1;
}

Size MVResolutionHelper::getFrameSize() { return Director::shared().view().frameSize; }

Size MVResolutionHelper::getDesignResolution() const {
    const MVFitResolutionType fit = getFitResolutionType();
    // The cast holds because each family has the same number as the type whose size it uses.
    const Size size = MVResolution::getSizeFromType(static_cast<MVResolutionType>(fit));
    if (fit == FitResolution768x1024) return size;

    // The width stays fixed and the height follows a portrait frame's shape within limits:
    // 1080x1920 gives 480 x 853.3, while 1080x2400 would give 1066.7 and is held at 1040.
    const float height = size.width * getFrameSize().height / getFrameSize().width;
    return {size.width, fit == FitResolution480x800 ? std::clamp(height, 800.f, 873.f)
                                                    : std::clamp(height, 874.f, 1040.f)};
}

std::string MVResolutionHelper::getSearchPatch() const {
    const auto folder = searchPaths_.find(type_);
    return folder == searchPaths_.end() ? MVResolution::getDefaultSearchPath(type_) : folder->second;
}

void MVResolutionHelper::setSearchPath(const String* folder, MVResolutionType type) {
    // A null folder leaves the earlier entry in place.
    if (folder) searchPaths_[type] = folder->text();
}

void MVResolutionHelper::setSupportResolutions(Array* resolutions) {
    if (!resolutions) return;
    // Stored before fitting, because fitResolution reads the candidates from it. Null is refused
    // above, so supportedTypes() can rely on the pointer.
    supported_ = resolutions;
    fitResolution(getFrameSize());
}

void MVResolutionHelper::setDebugResolutions(DegbugPlatform platform) {
    switch (platform) {
        case DebugPhone:
        case DebugTallPhone:
        case DebugAnyPhone: return support({Resolution768x1280, Resolution768x1536});
        case DebugTablet: return support({Resolution768x1024, Resolution1536x2048});
        case DebugSmallPhone: return support({Resolution480x800});
        // With an empty list no type counts as supported, and the device keeps the type it had.
        default: return support({});
    }
}

bool MVResolutionHelper::isSupportResolution(const MVResolution* resolution) const {
    return resolution && isSupportResolutionType(resolution->getResolutionType());
}

bool MVResolutionHelper::isSupportResolutionType(MVResolutionType type) const {
    const Types types = supportedTypes();
    return std::find(types.begin(), types.end(), type) != types.end();
}

bool MVResolutionHelper::isFriendFitResolution(MVFitResolutionType fit) const {
    return fit == FitResolution480x800 && fit == getFitResolutionType();
}

void MVResolutionHelper::fitResolution(Size frame) {
    const Types candidates = nearestInShape(supportedTypes(), frame);
    if (candidates.empty()) return;
    MVResolutionType choice = candidates.front();
    for (const MVResolutionType candidate : candidates) {
        // For a 1200x1600 frame, 768x1024 is 432 off in width and 1536x2048 only 336, so the
        // larger one wins.
        if (isNearerInSize(candidate, choice, frame)) choice = candidate;
    }
    fitResolution(choice);
}

void MVResolutionHelper::fitResolution(MVResolutionType type) {
    // Other values are ignored and the current type stays.
    if (type >= Resolution480x800 && type <= Resolution1536x2048 && type != Resolution480x800Dense)
        type_ = type;
}

void MVResolutionHelper::support(const Types& types) {
    Array* resolutions = Array::create();
    for (const MVResolutionType type : types) resolutions->add(MVResolution::create(type));
    setSupportResolutions(resolutions);
}

Types MVResolutionHelper::supportedTypes() const {
    Types types;
    for (Ref* item : *supported_) {
        // Entries of another class are skipped.
        if (const auto* resolution = dynamic_cast<MVResolution*>(item))
            types.push_back(resolution->getResolutionType());
    }
    return types;
}

}  // namespace morvek
