/*
 * Ties the hold on an armature's file to the node's time on the stage: entering loads and plays
 * it, leaving lets it go. The armature is built anew on each entry, so its clip starts over.
 */
#include "effects/HeldArmature.h"

#include "effects/GameAnimationHelper.h"

using namespace engine;

HeldArmature::HeldArmature(GameAnimationArmatureType type, Playback playback)
    : type_(type), playback_(playback) {
    setCascadeOpacity(true);
}

void HeldArmature::onEnter() {
    Node::onEnter();
    GameAnimationHelper* helper = GameAnimationHelper::sharedInstance();
    helper->loadArmatureFileInfo(type_);
    if (Skeleton* armature = place(helper->createArmature(type_), {}))
        armature->play(GameArmatureData::getArmatureName(type_), playback_ == kLoop);
}

void HeldArmature::onExit() {
    // The armature goes first, because the unload below may remove the file it was made from.
    removeAllChildren();
    GameAnimationHelper::sharedInstance()->unloadArmatureFileInfo(type_);
    Node::onExit();
}
