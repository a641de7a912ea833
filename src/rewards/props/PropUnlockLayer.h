#pragma once

#include "audio/GameSound.h"
#include "data/props/PropData.h"
#include "ui/kit/LayerAlertBase.h"

/// Posted when the player collects a new prop. Its object is an MVNumber with the prop's id.
inline constexpr const char* NotificationPropIsUnlcok = "NotificationPropIsUnlcok";

/// Announces a new prop. Creating the dialog is what unlocks it; the three units on the badge are those
/// that every holding starts with.
class PropUnlockLayer : public LayerAlertBase {
public:
    static PropUnlockLayer* create(PropID id) { return engine::make<PropUnlockLayer>(id); }
    using LayerAlertBase::init;
    bool init(PropID id);

    int menuPriority() const override { return -261; }
    int layerPriority() const override { return -260; }

protected:
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;

private:
    static void loadResources();
    static void unloadResoreces();
    static engine::Node* buttonNode();
    static void playUnlockEffect() { playGameSoundEffect(EffectPropUnlock); }

    void unlockHolding() const;
    void layOut();
    void claimButtonAction();

    PropID propID{};
};
