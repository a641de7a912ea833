/*
 * Pairs the path of an armature's file with a count of its holders. The object only counts;
 * GameAnimationHelper adds and drops the holds and removes the file when none is left. A new
 * object starts with no holds, so whoever creates it must add the first.
 */
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/Ref.h"

enum GameAnimationArmatureType : int {
    // Starting at 1 keeps 0, the value `animationType` has before `init`, apart from the real
    // types.
    ArmatureMysteryBox = 1,
    ArmatureBombs,
    ArmatureRockets,
    ArmaturePropSelected,
    ArmaturePropIncrease,
    ArmatureRotateStar,
};

/// The file of one armature, and how many screens hold it.
class GameArmatureData : public engine::Ref {
public:
    static GameArmatureData* create(GameAnimationArmatureType type) {
        return engine::make<GameArmatureData>(type);
    }
    bool init(GameAnimationArmatureType type);

    /// Both are empty for an unknown type.
    static std::string getArmatureName(GameAnimationArmatureType type);
    static std::string getArmatureFile(GameAnimationArmatureType type);

    GameAnimationArmatureType getAnimationType() const { return animationType; }
    const std::string& getFilePathStr() const { return filePathStr; }
    int getReferenceNumber() const { return referenceNumber; }
    void addReferenceNumber() { ++referenceNumber; }
    // Stops at 0, so one unload too many cannot leave a debt that swallows the next load.
    void decreaseReferenceNumber() { referenceNumber = std::max(0, referenceNumber - 1); }

private:
    GameAnimationArmatureType animationType{};
    int referenceNumber = 0;
    std::string filePathStr;
};
