#pragma once

#include "ui/kit/LayerAlertBase.h"

/// Shown in place of a mystery box that has been collected: the stage that earns the next one, and how
/// far the player has come towards it. It changes nothing.
class MysteryBoxLockLayer : public LayerAlertBase {
public:
    static constexpr int kTag = 211;

    static MysteryBoxLockLayer* create(const std::string& openerName) {
        return engine::make<MysteryBoxLockLayer>(openerName);
    }
    using LayerAlertBase::init;
    bool init(const std::string& opener);

    int menuPriority() const override { return -258; }
    int layerPriority() const override { return -257; }

protected:
    engine::Sprite* getBGSprite() override;
    void dismissActionDone() override;

private:
    static void loadResources();
    static void unloadResources();
    void addCloseButton();
    void addBox();
    void addGoal(int stage);
    void addProgress(float percentage);
    void closeItemAction();

    std::string openerName;
};
