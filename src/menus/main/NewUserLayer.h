#pragma once

#include "audio/GameSound.h"
#include "ui/kit/LayerAlertBase.h"

class NewUserLayerDelgate {
public:
    /// Either button was pressed; the coins lie at `worldPosition`. Closing the panel is up to the delegate.
    virtual void newUserLayerCollectGoldAction(engine::Vec2 worldPosition) = 0;

protected:
    ~NewUserLayerDelgate() = default;
};

/// The welcome gift. The gold is credited as the panel is built, once to a profile, so a player who quits
/// without pressing anything has it all the same.
class NewUserLayer : public LayerAlertBase {
public:
    static constexpr int kGiftGold = 100;

    static NewUserLayer* create() { return engine::make<NewUserLayer>(); }
    bool init() override;

    NewUserLayerDelgate* getDelegate() const { return delegate; }
    void setDelegate(NewUserLayerDelgate* newDelegate) { delegate = newDelegate; }
    static void playSoundEffect(GameSoundEffect effect) { playSound(effect); }

    int menuPriority() const override { return -258; }
    int layerPriority() const override { return -257; }

protected:
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;

private:
    void addPictures();
    void addButtons();
    void closeButtonAction();

    NewUserLayerDelgate* delegate = nullptr;
};
