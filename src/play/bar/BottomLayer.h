#pragma once

#include "audio/GameSound.h"
#include "data/game/MVGameData.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "play/bar/PropSprite.h"

class BottomLayerDelegate {
public:
    virtual void bottomPauseAction() = 0;
    virtual void bottomShowShadeLayer() = 0;
    virtual void bottomDismissShadeLayer() = 0;
    /// The player pressed a prop that has run out.
    virtual void bottomShowBuyToolsLayer(PropID id) = 0;
    /// The player is putting the selected magic fish back.
    virtual void bottomMagicFishSelectedAction() = 0;

    // The selected prop is aimed at a point of the world.
    virtual void bottomSelectedMagicFishTouche(const engine::Vec2& location) = 0;
    virtual void bottomSelectedShuffleTouche(const engine::Vec2& location) = 0;
    virtual void bottomSelectedRocketsTouche(const engine::Vec2& location) = 0;
    virtual void bottomSelectedBombsTouche(const engine::Vec2& location) = 0;

    /// The bar is about to remove itself.
    virtual void bottomLayerDidDismiss() = 0;

protected:
    ~BottomLayerDelegate() = default;
};

/// The strip below the board, with the pause button and the four props. Selecting a prop darkens the strip
/// and drops a banner from the top; until the selection ends, every touch outside the strip aims that prop.
/// The layer covers the window, and its coordinates are the window's.
class BottomLayer : public engine::Layer {
public:
    static BottomLayer* create(MVGameData* game) { return engine::make<BottomLayer>(game); }
    using Layer::init;
    bool init(MVGameData* currentGame);

    /// The entrance and the exit; each is refused while either runs. Both leave the bar locked.
    void showBottomAction();
    void dismissBottomActtion();
    void layerIsLock();
    void layerIsUnlock();

    /// Builds the prop's button anew, as its holding now stands.
    void showPropItem(PropID id);
    void updatePropCount(PropID id, bool animated);
    /// Refused while the banner moves.
    void cancleSelectedProp(PropID id, bool unlockAfter);
    /// Selects the prop for its tutorial.
    void showSelectedForGuide(PropID id);
    void hiddenHandsSprite();

    /// Turns the banner from asking for a cat to asking for a colour.
    void showTopTextSpriteMagicFish();
    /// Keeps the banner below the ad.
    void adjustTopPosition();

    /// Whether this is the stage at which the prop is still to be announced, or still to be taught.
    bool canShowPropUnlock(PropID id) const;
    bool canShowPropGuide(PropID id) const;

    static void playSoundEffect(GameSoundEffect effect) { playSound(effect); }
    bool onTouchBegan(const engine::Touch& touch) override;

    // The bar handles all props alike; these name each case.
    PropSprite* magicFishItem() const { return propItem(PropMagicFish); }
    PropSprite* shuffleItem() const { return propItem(PropShuffle); }
    PropSprite* rocketsItem() const { return propItem(PropRockets); }
    PropSprite* bombsItem() const { return propItem(PropBombs); }
    PropSprite* magicFishSelectedItem() const { return selectedItemOf(PropMagicFish); }
    PropSprite* shuffleSelectedItem() const { return selectedItemOf(PropShuffle); }
    PropSprite* rocketsSelectedItem() const { return selectedItemOf(PropRockets); }
    PropSprite* bombsSelectedItem() const { return selectedItemOf(PropBombs); }
    void magicFishAction() { propAction(PropMagicFish); }
    void shuffleAction() { propAction(PropShuffle); }
    void rocketsAction() { propAction(PropRockets); }
    void bombsAction() { propAction(PropBombs); }
    void magicFishSelectedAction() { propSelectedAction(PropMagicFish); }
    void shuffleSelectedAction() { propSelectedAction(PropShuffle); }
    void rocketsSelectedAction() { propSelectedAction(PropRockets); }
    void bombsSelectedAction() { propSelectedAction(PropBombs); }
    void showMagicFishItem() { showPropItem(PropMagicFish); }
    void showShuffleItem() { showPropItem(PropShuffle); }
    void showRocketsItem() { showPropItem(PropRockets); }
    void showBombsItem() { showPropItem(PropBombs); }
    void showMagicFishSelecctedItem() { showSelectedItem(PropMagicFish); }
    void showShuffleSelectedItem() { showSelectedItem(PropShuffle); }
    void showRocketsSelectedItem() { showSelectedItem(PropRockets); }
    void showBombsSelectedItem() { showSelectedItem(PropBombs); }
    void hiddenMagicFishSelectedItem() { hiddenSelectedItem(PropMagicFish); }
    void hiddenShuffleSelectedItem() { hiddenSelectedItem(PropShuffle); }
    void hiddenRocketsSelectedItem() { hiddenSelectedItem(PropRockets); }
    void hiddenBombsSelectedItem() { hiddenSelectedItem(PropBombs); }
    void updateMagicFistCount(bool animated) { updatePropCount(PropMagicFish, animated); }
    void updateShuffleCount(bool animated) { updatePropCount(PropShuffle, animated); }
    void updateRocketsCount(bool animated) { updatePropCount(PropRockets, animated); }
    void updateBombsCount(bool animated) { updatePropCount(PropBombs, animated); }
    void cancleSelectedMagicFish(bool unlockAfter) { cancleSelectedProp(PropMagicFish, unlockAfter); }
    void cancleSelectedShuffle(bool unlockAfter) { cancleSelectedProp(PropShuffle, unlockAfter); }
    void cancleSelectedRockets(bool unlockAfter) { cancleSelectedProp(PropRockets, unlockAfter); }
    void cancleSelectedBombs(bool unlockAfter) { cancleSelectedProp(PropBombs, unlockAfter); }

    BottomLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(BottomLayerDelegate* newDelegate) { delegate = newDelegate; }
    bool getIsLocked() const { return isLocked; }
    void setIsLocked(bool locked) { isLocked = locked; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }
    bool getTopShowing() const { return topShowing; }
    void setTopShowing(bool showing) { topShowing = showing; }
    bool getTopDismissing() const { return topDismissing; }
    void setTopDismissing(bool dismissing) { topDismissing = dismissing; }
    bool getIsPropGuiding() const { return isPropGuiding; }
    void setIsPropGuiding(bool guiding) { isPropGuiding = guiding; }

private:
    static void loadResources();
    static void unloadResources();

    void showActionDone() { isShowing = false; }
    void dismissActionDone();

    /// Null for a prop that the profile has no holding of.
    PropSprite* propItem(PropID id) const;
    /// The highlighted copy of the button, which stands above the shade while the prop is selected.
    PropSprite* selectedItemOf(PropID id) const;
    static PropSprite* addPropButton(engine::Menu* owner, PropID id, engine::MenuItem::Callback callback);
    bool isUnlockStage(const PropData* prop) const;
    void pauseAction();
    void propAction(PropID id);
    void propSelectedAction(PropID id);
    void aim(PropID id, engine::Vec2 location);

    bool isBannerMoving() const { return topShowing || topDismissing; }
    engine::Vec2 bannerRestingPlace() const;
    void showSelectedState(PropID id);
    void showSelectedstateActionDone() { topShowing = false; }
    void showTopBackGround(PropID id);
    void showTopText(const char* frame, float distanceFromRight);
    void showSelectedItem(PropID id);
    void hiddenSelectedItem(PropID id);
    void showHandsSprite();
    void cancleSelectedState(bool unlockAfter);
    void cancleSelectedStateDone();

    engine::RefPtr<MVGameData> game;
    engine::ColorLayer* shadeLayer = nullptr;
    engine::Node* barNode = nullptr;
    engine::Node* topNode = nullptr;
    /// In both menus a prop's button is tagged with its id.
    engine::Menu* menu = nullptr;
    engine::Menu* selectedMenu = nullptr;
    engine::Sprite* handsSprite = nullptr;
    BottomLayerDelegate* delegate = nullptr;
    bool isLocked = false;
    bool isShowing = false;
    bool isDismissing = false;
    bool topShowing = false;
    bool topDismissing = false;
    bool isPropGuiding = false;
};
