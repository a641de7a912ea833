#pragma once

#include "effects/GameArmatureData.h"
#include "engine/scene/Node.h"

/// An armature that plays the clip of its own name and holds its file for as long as it is on the stage, so
/// that no way of removing it can leave the file loaded.
class HeldArmature : public engine::Node {
public:
    enum Playback { kOnce, kLoop };

    static HeldArmature* create(GameAnimationArmatureType type, Playback playback) {
        return engine::makePooled<HeldArmature>(type, playback);
    }
    HeldArmature(GameAnimationArmatureType type, Playback playback);

protected:
    void onEnter() override;
    void onExit() override;

private:
    GameAnimationArmatureType type_;
    Playback playback_;
};
