#pragma once

#include <map>

#include "effects/GameAnimationData.h"
#include "effects/GameArmatureData.h"
#include "engine/animation/Skeleton.h"

/// Where screens get their effects and armatures. The effects that are shown often stay loaded; the
/// others, and armatures that nobody holds any more, leave their textures to the sweep.
///
/// Every `create` gives null for an unknown type or a file that cannot be loaded.
class GameAnimationHelper : public engine::Ref {
public:
    static GameAnimationHelper* sharedInstance();

    engine::Skeleton* createSpinAnimation(GameAnimationType type);
    /// Reads the files anew, whatever the type.
    engine::Skeleton* createSpinAnimationAutoRel(GameAnimationType type);
    static bool checkAnimationIsAutoRel(GameAnimationType type) {
        return type != AnimationGoldRotation && type != AnimationNewBestCup;
    }

    void loadSpineAnimationFileInfo(GameAnimationType type);
    void unloadSpineAnimationFileInfo(GameAnimationType type) { effects.erase(type); }
    void unloadAllSpineAnimationFileInfo() { effects.clear(); }

    /// A screen loads once, creates as many as it likes and unloads once.
    void loadArmatureFileInfo(GameAnimationArmatureType type);
    engine::Skeleton* createArmature(GameAnimationArmatureType type);
    void unloadArmatureFileInfo(GameAnimationArmatureType type);
    /// Null while nobody holds the type.
    GameArmatureData* getArmatureData(GameAnimationArmatureType type) const;

private:
    std::map<GameAnimationType, engine::RefPtr<GameAnimationData>> effects;
    std::map<GameAnimationArmatureType, engine::RefPtr<GameArmatureData>> armatures;
};
