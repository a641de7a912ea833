#pragma once

#include "engine/animation/Skeleton.h"
#include "engine/input/Menu.h"
#include "rewards/mystery/DetailNode.h"
#include "rewards/mystery/MySteryBoxProduct.h"

/// The full-screen opening of a mystery box: it drops, Open lets three cards out, Claim sends them to
/// their counters, and the screen clears itself away. There is no other way to close it.
///
/// The rewards are the player's from the moment the box opens; all that follows is show. Whether a box
/// is due is for the opener to decide.
class MysteryBoxLayer : public engine::Layer {
public:
    static constexpr int kTag = 210;

    static MysteryBoxLayer* create(const std::string& openerName) {
        return engine::make<MysteryBoxLayer>(openerName);
    }
    using Layer::init;
    bool init(const std::string& opener);

    /// Refused during the entrance and the exit.
    void showInNode(engine::Node* parent, int zOrder);

    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }
    void hiddenOpenItem();
    void hiddenClaimItem();
    void hiddenTopContentNode();
    /// No analytics event counts single rewards.
    static void umengCount(MySteryBoxProductType, int /*amount*/) {}

    /// The face of both buttons; null for a null name.
    static engine::Node* buttonNode(const char* frameName);

private:
    /// Within `contentNode`. The cards stack upwards from kBoxZ.
    enum ZOrder { kGlowZ = 1, kBoxZ, kFlightZ = 10 };

    static void loadResources();
    static void unloadResources();
    void buildBox();
    void buildRewards();
    engine::MenuItem* addButton(const char* caption, engine::MenuItem::Callback callback);
    /// On the middle line of `contentNode`, so many art pixels below its top.
    engine::Vec2 belowTop(float pixels) const;
    engine::Vec2 boxPosition() const { return belowTop(445); }
    void playBox(const char* clip, bool loop);

    // The steps, in their order.
    void showActionDone();
    void showMysteryBoxItem();
    void showMysteryBoxDone();
    void showOpenItem();
    void opentItemAction();
    void showMysteryBoxOpen();
    void showRewardsProduct();
    void showMysteryBoxOpenDone();
    void showClaimItem();
    void showTopContentNode();
    void claimItemAction();
    void startClaimAction();
    void hiddenRewardsProduct();
    void hiddenRewardsProductDone();
    void dismiss();
    void dismissActionDone();

    engine::Sprite* bgSprite = nullptr;
    engine::Node* contentNode = nullptr;
    engine::Node* countersBar = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItem* openItem = nullptr;
    engine::MenuItem* claimItem = nullptr;
    /// Left to right. A card's index is also the tag of its counter.
    std::vector<MySteryBoxProduct*> rewardCards;
    engine::Sprite* boxShadow = nullptr;
    engine::Sprite* yellowLight = nullptr;
    engine::Sprite* circleLight = nullptr;
    /// Null when its file cannot be loaded; the screen then plays without a box.
    engine::Skeleton* boxArmature = nullptr;

    std::string openerName;
    bool isOpened = false;
    bool isShowing = false;
    bool isDismissing = false;
};
