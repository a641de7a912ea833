/*
 * Loads one effect from an atlas and a skeleton file that share a path and differ only in their
 * ending. Loading stops at the first thing missing, be it the path, the atlas or the skeleton, and
 * then `create` has nothing to give.
 */
#include "effects/GameAnimationData.h"

#include "data/props/GameConfig.h"

using namespace engine;

bool GameAnimationData::init(GameAnimationType type) {
    const std::string stem = getAnimationFileName(type);
    if (stem.empty()) return false;
    animationType = type;
    // The atlas has to come first, since the skeleton is read against it.
    animationSpAtlas = SpriteSheet::load(stem + ".atlas");
    if (!animationSpAtlas) return false;
    animationSkeletonData = SkeletonData::load(stem + ".json", animationSpAtlas,
                                               GameConfig::sharedGameConfig()->getAnimationScale());
    return animationSkeletonData != nullptr;
}

std::string GameAnimationData::getAnimationFileName(GameAnimationType type) {
    // Without a default case, a number outside the enum falls through to the empty path below,
    // which `init` takes as a failure.
    switch (type) {
        case AnimationGoldRotation: return "GameEffect/GoldRotation/GoldRotation";
        case AnimationNewBestCup: return "GameEffect/NewBestCup/NewBestCup";
        case AnimationWinFlower: return "GameEffect/WinFlower/WinFlower";
        case AnimationBonusLight: return "GameEffect/BonusLight/BonusLight";
    }
    return {};
}

std::string GameAnimationData::getAnimationName(GameAnimationType type) {
    return type == AnimationNewBestCup ? "active" : "";
}
