#pragma once

#include <map>

#include "engine/core/Values.h"
#include "foundation/resolution/MVResolution.h"

namespace morvek {

/// Fixed lists of supported resolutions, for trying the layouts of other devices.
enum DegbugPlatform : int { DebugPhone, DebugTablet, DebugTallPhone, DebugAnyPhone, DebugSmallPhone };

/// Decides, from the size of the device's frame, which art the device gets and at what scale.
class MVResolutionHelper : public engine::Ref {
public:
    static MVResolutionHelper* sharedResolutionHelper();
    MVResolutionHelper();

    static MVFitResolutionType getFitResolutionType(MVResolutionType type);
    static float getFitContentScale(MVResolutionType type);
    static float getBackgroundContentScale() { return sharedResolutionHelper()->getFitContentScale(); }
    static float getAlertScaleForResolution();
    static engine::Size getFrameSize();
    static bool isLandscapeOrientation() { return getFrameSize().width > getFrameSize().height; }

    MVResolutionType getResolutionType() const { return type_; }
    MVFitResolutionType getFitResolutionType() const { return getFitResolutionType(type_); }
    float getFitContentScale() const { return getFitContentScale(type_); }
    engine::Size getDesignResolution() const;

    /// The resource folder of the device's type.
    std::string getSearchPatch() const;
    void setSearchPath(const engine::String* folder, MVResolutionType type);

    /// An array of MVResolution. Setting it fits the device anew.
    engine::Array* getSupportResolutions() const { return supported_; }
    void setSupportResolutions(engine::Array* resolutions);
    void setDebugResolutions(DegbugPlatform platform);
    bool isSupportResolution(const MVResolution* resolution) const;
    bool isSupportResolutionType(MVResolutionType type) const;

    bool isFriendFitResolution(MVFitResolutionType fit) const;
    bool isFriendResolution(MVResolutionType type) const {
        return isFriendFitResolution(getFitResolutionType(type));
    }

    /// Chooses the supported type that is nearest in shape and then in size.
    void fitResolution(engine::Size frame);
    void fitResolution(MVResolutionType type);

private:
    void support(const std::vector<MVResolutionType>& types);
    std::vector<MVResolutionType> supportedTypes() const;

    MVResolutionType type_ = Resolution480x800;
    engine::RefPtr<engine::Array> supported_;
    std::map<MVResolutionType, std::string> searchPaths_;
};

}  // namespace morvek
