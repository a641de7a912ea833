#pragma once

#include "engine/animation/SkeletonData.h"

enum GameAnimationType : int {
    AnimationGoldRotation = 1,
    AnimationNewBestCup,
    AnimationWinFlower,
    AnimationBonusLight,
};

/// The atlas and the skeleton of one effect, read from its files.
class GameAnimationData : public engine::Ref {
public:
    /// Null for an unknown type or a damaged file.
    static GameAnimationData* create(GameAnimationType type) { return engine::make<GameAnimationData>(type); }
    bool init(GameAnimationType type);

    /// The files' path without an ending; empty for an unknown type.
    static std::string getAnimationFileName(GameAnimationType type);
    /// The cup's clip; empty for the other effects.
    static std::string getAnimationName(GameAnimationType type);

    GameAnimationType getAnimationType() const { return animationType; }
    engine::SpriteSheet* getAnimationSpAtlas() const { return animationSpAtlas; }
    engine::SkeletonData* getAnimationSkeletonData() const { return animationSkeletonData; }
    /// Bones take their attachments straight from the atlas.
    engine::SpriteSheet* getAttachmentLoader() const { return animationSpAtlas; }

private:
    GameAnimationType animationType{};
    engine::RefPtr<engine::SpriteSheet> animationSpAtlas;
    engine::RefPtr<engine::SkeletonData> animationSkeletonData;
};
