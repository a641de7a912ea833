#pragma once

#include "data/props/PropConfig.h"

/// The game's fixed numbers from the package: the prop table, read on first use.
class GameConfig : public engine::Ref {
public:
    static GameConfig* sharedGameConfig();
    GameConfig();

    void initPropCfgData();
    /// Null when the table has no such row.
    PropConfig* getPropCfgWithID(int id);
    /// Design units to a pixel of an effect animation.
    float getAnimationScale() const { return animationScale; }

private:
    engine::RefPtr<engine::Dictionary> propTable;
    float animationScale = 1;
};
