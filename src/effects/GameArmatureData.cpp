/*
 * Gives each armature type its name and derives the path of its file from that name. Setting up
 * never fails: an unknown type shows only as an empty path, which users of the object have to
 * check.
 */
#include "effects/GameArmatureData.h"

bool GameArmatureData::init(GameAnimationArmatureType type) {
    animationType = type;
    filePathStr = getArmatureFile(type);
    return true;
}

std::string GameArmatureData::getArmatureName(GameAnimationArmatureType type) {
    switch (type) {
        case ArmatureMysteryBox: return "MysteryBox";
        case ArmatureBombs: return "Bombs";
        case ArmatureRockets: return "Rockets";
        case ArmaturePropSelected: return "PropSelected";
        case ArmaturePropIncrease: return "PropIncrease";
        case ArmatureRotateStar: return "RotateStar";
    }
    return {};
}

std::string GameArmatureData::getArmatureFile(GameAnimationArmatureType type) {
    const std::string name = getArmatureName(type);
    // The name serves as folder and file: Bombs becomes "Game/Particle/Bombs/Bombs.ExportJson".
    return name.empty() ? name : "Game/Particle/" + name + '/' + name + ".ExportJson";
}
