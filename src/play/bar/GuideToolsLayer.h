#pragma once

#include "audio/GameSound.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "ui/props/PropKind.h"

/// The steps of the prop tutorials. The magic fish has two: its button, then the colour to choose.
enum GuideToolsType : int {
    GuideToolsMagicStar = 1,
    GuideToolsRedStar,
    GuideToolsShuffle,
    GuideToolsRockets,
    GuideToolsBombs,
};

/// The step that shows the prop's button, and the other way round. Each gives 0 where there is none.
GuideToolsType firstTutorialStep(PropID id);
PropID propTaughtBy(GuideToolsType type);

class GuideToolsDelegate {
public:
    virtual void guideToolsMagicStarButtonAction() = 0;
    virtual void guideToolsRedStarButtonAction() = 0;
    /// The button of the shuffle, the rockets or the bombs.
    virtual void guideToolsPropButtonAction(GuideToolsType type) = 0;

protected:
    ~GuideToolsDelegate() = default;
};

/// One step of a prop's tutorial: an arrow on a copy of the button to press, and nothing else touchable.
/// It enters when it is added and stays until its owner dismisses it.
class GuideToolsLayer : public engine::Layer {
public:
    static GuideToolsLayer* create(GuideToolsType type) { return engine::make<GuideToolsLayer>(type); }
    using Layer::init;
    bool init(GuideToolsType type);

    /// Leaves at once; refused during the entrance.
    void dismiss();
    /// Nothing here depends on the ad banner.
    void adjustPosition() {}
    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }
    static void playSoundEffect(GameSoundEffect effect) { playSound(effect); }
    static void unloadResources();

    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsMissing() const { return isMissing; }
    void setIsMissing(bool missing) { isMissing = missing; }
    GuideToolsDelegate* getDelegate() const { return delegate; }
    void setDelegate(GuideToolsDelegate* newDelegate) { delegate = newDelegate; }

protected:
    void onEnter() override;

private:
    void showPropButton(const PropKind& kind);
    void showRedStarButton();
    void showTipsNode(const PropKind& kind);
    void showHandsSprite(engine::Vec2 tip);

    void showAction();
    void showActionDone();
    void dismissActionDone();

    void magicStarButtonAction();
    void redStarButtonAction();
    void propButtonAction();

    engine::ColorLayer* shade = nullptr;
    GuideToolsType guideType{};
    engine::Menu* menu = nullptr;
    bool isShowing = false;
    bool isMissing = false;
    GuideToolsDelegate* delegate = nullptr;
    int shadeOpacity = 204;
};
