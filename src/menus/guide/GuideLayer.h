#pragma once

#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "platform/ads/MVAdLayer.h"
#include "ui/delegates/GuideLayerDelegate.h"

class MVGameData;

/// What a guide points at.
enum GuideType : int {
    GuideNone,
    GuideRecordsButton,
    GuideFirstRecord,
    GuideLuckySpin,
    GuideGiftBox,
    GuideMysteryBox,
};

/// A first-time guide: it darkens the screen, lays a working copy over the one thing to try, and has a cat
/// explain it. Nothing but the copy can be touched. Its owner decides when it is due.
///
/// The mystery-box guide takes a hold on the box's armature, which its owner gives back.
class GuideLayer : public morvek::MVAdLayer {
public:
    static constexpr int kTag = 600;

    static GuideLayer* createWithType(GuideType type) {
        return engine::makeWith<GuideLayer>(&GuideLayer::initWithType, type);
    }
    bool initWithType(GuideType type);

    /// Gives the first-record guide its copy of the first row.
    void historyRecordCellNode(const std::vector<engine::RefPtr<MVGameData>>& records);

    /// All three are refused while the entrance or the exit runs.
    void showInNode(engine::Node* parent);
    /// Leaves the screen bright until the gift box has slid in.
    void showInNodeForGiftBox(engine::Node* parent);
    void dismiss();

    GuideType getCurrentGuideType() const { return currentGuideType; }
    void setCurrentGuideType(GuideType type) { currentGuideType = type; }
    GuideLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(GuideLayerDelegate* newDelegate) { delegate = newDelegate; }
    bool getIsShowing() const { return isShowing; }
    void setIsShowing(bool showing) { isShowing = showing; }
    bool getIsDismissing() const { return isDismissing; }
    void setIsDismissing(bool dismissing) { isDismissing = dismissing; }

protected:
    void willChangeToAdUI() override { adjustItemPosition(); }
    void willChangeToNormalUI() override { adjustItemPosition(); }

private:
    void loadResources() const;
    static void unloadResources();

    void addContent();
    void showTipsBackground();
    void fingerSpritePart();
    /// A point of the main menu in this layer's content, so that each copy lies exactly over its button.
    engine::Vec2 inContent(engine::Vec2 inWindow) const;
    void showRecordsButton();
    void showLuckySpinButton();
    void showMysteryBoxButton();
    void showGiftBoxButton();
    void showGiftBoxActionDone();

    /// False when the guide has been shown already.
    bool joinParent(engine::Node* parent);
    void showActionDone();
    void didDismissDone();
    void adjustItemPosition();

    void historyRecordAction();
    void luckySpinButtonAction();
    void giftBoxButtonAction();
    void mysteryBoxButtonAction();

    engine::ColorLayer* shadeLayer = nullptr;
    engine::Node* contentNode = nullptr;
    engine::Menu* menu = nullptr;
    engine::MenuItem* luckySpinCopy = nullptr;
    engine::MenuItem* giftBoxCopy = nullptr;
    engine::Sprite* handSprite = nullptr;
    GuideType currentGuideType = GuideNone;
    GuideLayerDelegate* delegate = nullptr;
    bool isShowing = false;
    bool isDismissing = false;
};
