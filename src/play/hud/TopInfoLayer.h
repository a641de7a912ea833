#pragma once

#include "data/game/MVGameData.h"
#include "engine/input/Menu.h"
#include "engine/scene/Sprite.h"
#include "play/hud/ScoreLabel.h"

class TopInfoLayerDelegate {
public:
    virtual void topInfoLayer_goldButtonAction() = 0;
    virtual void giftBoxButtonAction() = 0;
    virtual void mysteryBoxItemAction() = 0;
    virtual void mysteryBoxLockItemAction() = 0;

protected:
    ~TopInfoLayerDelegate() = default;
};

/// The strip across the top of the play scene: best score, stage, target, score and gold, the two timed
/// offers, and the passing texts that tell what a move or an attempt has earned. Its owner says when each
/// changes, and has loaded the play scene's sheets.
class TopInfoLayer : public engine::Layer {
public:
    static TopInfoLayer* create(MVGameData* game) { return engine::make<TopInfoLayer>(game); }

    using Layer::init;
    bool init(MVGameData* game);
    static void loadResoueces();

    TopInfoLayerDelegate* getDelegate() const { return delegate; }
    void setDelegate(TopInfoLayerDelegate* newDelegate) { delegate = newDelegate; }

    void layerIsLock() { menu->setEnabled(false); }
    void layerIsUnlock() { menu->setEnabled(true); }

    // The counters

    /// An animated score counts only between startUpdateScore and stopUpdateScore.
    void updateScoreLabel(bool animated) { scoreLabel->setScore(gameData->getScore(), animated); }
    void startUpdateScore() { scoreLabel->startUpdate(); }
    void stopUpdateScore() { scoreLabel->stopUpdate(); }
    /// In world coordinates.
    engine::Vec2 getScoreLabelPosition() const { return scoreLabel->worldPosition(); }
    void updateTargetLable();
    void updateStageLable();
    void updateHeighScore();
    void updateGoldNumberLabel();
    void updateTopInfoData();
    void blinkTargetLabel();
    void showGoldButton();

    // The offers, which slide in from the left edge

    void showGiftBox();
    void hiddenGiftBox();
    /// The box or, once it has been collected, its lock with the progress towards the next.
    void showMysteryBoxSprite();
    void hiddenMysteryBoxAction();

    // The passing texts

    void showPointWillGetLable(int cats);
    void hiddenPointWillGetLable();
    void showLevelClearedSprite();

    void showBonusLabel(int remaining);
    void updateBonusLabel(int bonus);
    /// Counts the bonus over into the score and returns the seconds to wait for that.
    float showAddBonus(int bonus);
    void hiddenBonusLabel();

    void showPlayOnBonusLabel(int bonus, engine::Vec2 worldPosition);
    /// As showAddBonus, for the bonus of a continue.
    float showAddPlayOnBonus(int bonus);
    void hiddenPlayOnBonusLabel();

    void enterNextStageGame();

private:
    using NumberLabel = morvek::MVLabelSpriteFrame;

    static constexpr const char* kDigits = "ScoreNumber/";
    static constexpr const char* kDigitsTexture = "Game/ScoreNumber.pvr.ccz";
    static constexpr float kRestingBadgeScale = 0.3f;

    /// Removes a node, if there is one, and clears its field.
    template <class T>
    static void discard(T*& node) {
        if (node) std::exchange(node, nullptr)->removeFromParent();
    }

    engine::Sprite* addPanel(float belowTop);
    /// A caption at `at` on the panel, and its number `gap` after it.
    static NumberLabel* addCounter(engine::Node* panel, const char* caption, engine::Vec2 at, float gap);
    engine::Vec2 restingBadgePosition() const;
    void goldButtonAction();

    engine::MenuItem* addOffer(const std::string& picture, int z, engine::MenuItem::Callback callback);
    void giftBoxItemAction();
    void mysteryOfferAction(void (TopInfoLayerDelegate::*report)());
    void removeMysteryBoxItems();

    engine::Vec2 belowWindowCenter(float distance) const;
    engine::Label* addText(const std::string& text, float fontSize, engine::Vec2 position);
    float countIntoScore(engine::Node* label, engine::Action* countDown);

    engine::RefPtr<MVGameData> gameData;
    engine::Menu* menu = nullptr;
    engine::MenuItem* goldButton = nullptr;
    engine::MenuItem* giftBoxItem = nullptr;
    engine::MenuItem* mysteryBoxItem = nullptr;
    engine::MenuItem* mysteryBoxLockItem = nullptr;
    NumberLabel* highScoreLabel = nullptr;
    NumberLabel* stageLabel = nullptr;
    NumberLabel* targetLabel = nullptr;
    NumberLabel* goldLabel = nullptr;
    NumberLabel* playOnBonusLabel = nullptr;
    engine::Label* pointWillGetLabel = nullptr;
    engine::Label* bonusLabel = nullptr;
    engine::Label* remainLabel = nullptr;
    ScoreLabel* scoreLabel = nullptr;
    engine::Sprite* stageClearedSprite = nullptr;
    TopInfoLayerDelegate* delegate = nullptr;
};
