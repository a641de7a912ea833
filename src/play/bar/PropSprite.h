#pragma once

#include "data/props/PropData.h"
#include "engine/input/MenuItem.h"
#include "engine/scene/Sprite.h"
#include "ui/kit/MVLabelSpriteFrame.h"

/// The button of one prop: a padlock while the prop is locked, otherwise its icon with the number held, or
/// with a plus sign when there is none. The bar's sheet and the common one must be loaded.
class PropSprite : public engine::MenuItemSprite {
public:
    /// Null when the profile has no holding of the prop.
    static PropSprite* create(PropID id, Callback callback) {
        return engine::make<PropSprite>(id, std::move(callback));
    }
    using MenuItemSprite::init;
    bool init(PropID id, Callback callback);

    /// Shows the number held at once.
    void checkRefreshNumber();
    /// Counts up to it, one flash at a time. The button is disabled meanwhile.
    void startPropCountIncreaseAction();
    void stopPropCountIncreaseAction();
    void hiddenAddSprite();
    void hiddenCountNumber();

    /// The glow hides the number, which stays hidden until the next refresh.
    void showPropSelectedState();
    void canclePropSelectedState();

    // The holding
    int getCountNumber() const { return propData->getPropCount(); }
    void AddCountNumber(int count);
    /// The pictures stay as they are.
    void setPropState(PropState state) { propData->setPropState(state); }
    bool getDidShowUnlock() const { return propData->getDidShowUnlock(); }
    bool getDidGuide() const { return propData->getDidGuide(); }
    int getUnlockLevel() const { return propData->getUnlockLevel(); }

    int getDisplayCountNum() const { return displayCountNum; }
    void setDisplayCountNum(int count) { displayCountNum = count; }
    int getPropCountNum() const { return propCountNum; }
    void setPropCountNum(int count) { propCountNum = count; }
    bool getDidStarPropCount() const { return didStarPropCount; }
    void setDidStarPropCount(bool counting) { didStarPropCount = counting; }
    /// The owner's mark on the prop being aimed; not the pressed state of a menu item.
    bool getIsSelected() const { return isAimed; }
    void setIsSelected(bool selected) { isAimed = selected; }

private:
    bool isPropLocked() const;
    engine::Node* buttonNode() const;
    void showCountNumber();
    void showAddSprite();
    void updateCountNumber();
    void countUpOne();
    void flashCount();
    static void stopParticle(engine::Node* armature) { armature->removeFromParent(); }

    PropID propID{};
    engine::RefPtr<PropData> propData;
    morvek::MVLabelSpriteFrame* countLabel = nullptr;
    engine::Sprite* countBubble = nullptr;
    engine::Sprite* addSprite = nullptr;
    engine::Node* selectedArmature = nullptr;
    int displayCountNum = 0;
    int propCountNum = 0;
    bool didStarPropCount = false;
    bool isAimed = false;
};
