#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

namespace morvek {

/// The screens that art may be drawn for, named by their portrait size.
enum MVResolutionType : int {
    Resolution480x800 = 4,
    Resolution480x960 = 5,
    /// Layout numbers only: no device is ever given this type.
    Resolution480x800Dense = 6,
    Resolution768x1280 = 7,
    Resolution768x1536 = 8,
    Resolution768x1024 = 9,
    Resolution1536x2048 = 10,
};

/// The design families. Types of one family share a design size.
enum MVFitResolutionType : int {
    FitResolution480x800 = 4,
    FitResolution480x960 = 5,
    FitResolution768x1024 = 9,
};

/// One entry of the list of resolutions that the game has art for.
class MVResolution : public engine::Ref {
public:
    static MVResolution* create(MVResolutionType type) { return engine::makePooled<MVResolution>(type); }
    explicit MVResolution(MVResolutionType type) : type_(type) {}

    /// Turned on its side when the device's frame is.
    static engine::Size getSizeFromType(MVResolutionType type);
    static std::string getDefaultSearchPath(MVResolutionType type);

    MVResolutionType getResolutionType() const { return type_; }
    void setResolutionType(MVResolutionType type) { type_ = type; }
    engine::Size getResolutionSize() const { return getSizeFromType(type_); }

private:
    MVResolutionType type_;
};

}  // namespace morvek
