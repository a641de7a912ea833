#pragma once

#include "effects/GameArmatureData.h"
#include "engine/scene/ParticleSystem.h"
#include "platform/ads/MVAdLayer.h"
#include "play/AttemptMetrics.h"
#include "play/bar/BottomLayer.h"
#include "play/bar/GuideToolsLayer.h"
#include "play/bar/PauseLayer.h"
#include "play/board/MagicStarLayer.h"
#include "play/board/StarLayer.h"
#include "play/hud/TopInfoLayer.h"
#include "play/panels/AlertLayerDelegate.h"
#include "ui/delegates/BuyToolsLayerDelegate.h"
#include "ui/delegates/GuideLayerDelegate.h"
#include "ui/delegates/PickGiftBoxLayerDelegate.h"
#include "ui/kit/Pieces.h"

/// The play scene. It runs the profile's current game stage by stage, owns the board, the heads-up display,
/// the props bar and every dialog over them, and is the delegate of them all.
///
/// An attempt goes: stage start, deal-in, play, end bonus. Then the stage-clear panel leads to the next
/// stage, or the continue alert to another attempt or to the main menu. The display and the bar follow the
/// board's lock, so locking the board is all it takes to keep the player out.
class GameLayer : public morvek::MVAdLayer,
                  public StarLayerDelegate,
                  public BottomLayerDelegate,
                  public MagicStarLayerDelegate,
                  public AlertLayerDelegate,
                  public BuyToolsLayerDelegate,
                  public PickGiftBoxLayerDelegate,
                  public GuideToolsDelegate,
                  public GuideLayerDelegate,
                  public TopInfoLayerDelegate,
                  public PauseLayerDelegate {
public:
    /// The wanted game must be the profile's current game; without one the scene is empty.
    static engine::Scene* scene() { return engine::Scene::create(create()); }
    static GameLayer* create() { return engine::make<GameLayer>(); }
    bool init() override;

    static void loadResources();
    void unloadResources();

    bool onTouchBegan(const engine::Touch& touch) override;
    bool onBackKey(engine::KeyPhase phase) override;

    std::string getFailFeedbackTitle() const { return metrics.failTitle(); }
    std::string getFailFeedbackTip() const { return metrics.failTip(gameData->remainStarNumber()); }

    virtual void topInfoLayer_PlayOnBonusScoreActionDone() { showStageStart(); }
    void clickStyleAction(engine::Ref*) {}

    static void removeSender(engine::Node* node) { node->removeFromParent(); }
    static void stopParticle(engine::ParticleSystem* particles);

private:
    enum ZOrder {
        kBoardZ = 1,
        kPraiseZ = 5,
        kTopInfoZ = 7,
        kBarZ = 8,
        kPickGiftZ = 8,
        kOpenGiftZ = 9,
        kEffectZ = 10,
        kBuyToolsZ = 10,
        kSuccessZ = 10,
        kGuideToolsZ = 11,
        kRateUsZ = 11,
        kPropUnlockZ = 12,
        kMysteryZ = 13,
        kPauseZ = 30,
        kAlertZ = 300,
    };
    enum DialogTag {
        kAlertTag = 200,
        kBuyToolsTag = 203,
        kPickGiftTag = 204,
        kOpenGiftTag = 205,
        kGuideToolsTag = 206,
        kPauseTag = 207,
        kPropUnlockTag = 208,
        kMysteryBoxTag = 210,
        kMysteryLockTag = 211,
        kSuccessTag = 214,
        kRateUsTag = 215,
        kGuideTag = 600,
        kStoreTag = 1000,
    };
    enum TimerTag { kGiftBoxTimer = 400, kMysteryBoxTimer };

    /// How dialogs name this screen in their analytics.
    static constexpr const char* kScreenName = "GameLayer";

    /// The dialog that is open under `tag`; when there is none, `open` makes and shows it.
    template <class Dialog, class Open>
    Dialog* showDialog(DialogTag tag, Open open) {
        return dialogByTag<Dialog>(this, tag, [&] {
            cancelTouches();
            return open();
        });
    }
    /// The same for one that shows itself at a given z, and that `create` only makes.
    template <class Dialog, class Create>
    Dialog* showPanel(DialogTag tag, ZOrder z, Create create) {
        return showDialog<Dialog>(tag, [&] {
            Dialog* dialog = create();
            dialog->showInNode(this, z);
            return dialog;
        });
    }
    /// A finger that rests on a button when a dialog opens would press it beneath the dialog.
    static void cancelTouches();

    // The scene and its layout: GameLayer.cpp

    void onEnter() override;
    void onEnterFinished() override;
    void willChangeToAdUI() override;
    void willChangeToNormalUI() override { willChangeToAdUI(); }
    engine::Vec2 topInfoOffScreen() const { return {width() / 2, height() + topInfoLayer->height()}; }
    void showTopItems();
    void showItems();
    static void updateCheckRemoveTexture();

    /// Replaces the board with a locked one for the record's cats, which wait above the screen.
    void layBoard();
    void removeBoard();
    void starLayerDidLock() override;
    void starLayerDidUnlock() override;

    // The course of a stage: GameLayerStage.cpp

    void showStageStart();
    void blinkTargetLabel() { topInfoLayer->blinkTargetLabel(); }
    void showStars();
    void didShowStars();
    /// At most one thing is introduced or offered at a stage start.
    void introduceNovelty();

    void starLayerGameOver() override;
    void passStage();
    void updateBests();
    void starLayerEliminateBonueStar(int bonus) override { topInfoLayer->updateBonusLabel(bonus); }
    void starLayerDidEliminateBonusStar(int bonus) override;
    void enterNextStageGame();

    void showGameOverSuccessLayer();
    void alertLayerDidShowDone() override;
    void showRateUsLayer();
    void alertLayerGotoNextGameAction() override;
    void goingToNextStageGame();
    void layNextAttempt();
    static MVDdaTier getCurrentDdaTier();
    /// Only for a player who has reached `fromStage`.
    static void showInterstitial(int fromStage);

    // Points and praise: GameLayerScore.cpp

    void starLayerDidSelectStars(int count) override { topInfoLayer->showPointWillGetLable(count); }
    void starLayerGetScore(int count, bool byProp) override;
    void starLayerWillEliminateStar(StarEliminateParam* param) override;
    void starLayerDidEliminateStar(int count, StarSprite* last, bool byProp) override;
    engine::Node* addPoints(int points, const StarSprite* cat, int z);
    void showGood(int count);
    void resetRoundMetrics() { metrics = {}; }
    void recordEliminateMetrics(int count, bool byProp);

    // Continuing, giving up and leaving: GameLayerEnding.cpp

    void checkContinueGame();
    void showAlertLayer();
    void alertLayerContinueMenuItmeAction(engine::Vec2 buttonInWorld) override;
    void alertLayerVideoPlayOnItmeAction() override;
    void continueGame(int price, bool byGold);
    void showPlayOnBonusScoreAction(engine::Vec2 fromInWorld);
    void playOnBonusScoreActionDone();

    void alertLayerCloseMenuItemAction() override;
    static void saveUserHistoryRecord();
    void showGameOver();
    void gameOverAction(engine::Node* picture);

    void pauseLayerBackHomeAction() override;
    void pauseAction();
    void willBackToMainMenu();
    void bottomLayerDidDismiss() override { bottomLayer = nullptr; }
    void backToMainMenu();

    // Props and their tutorials: GameLayerProps.cpp

    void bottomShowShadeLayer() override;
    void bottomDismissShadeLayer() override;
    /// Null where there is no cat.
    StarData* cellAt(engine::Vec2 worldPoint) const;
    engine::Vec2 worldPositionOf(const StarData* cell) const;
    /// Takes the selected prop from the stock, unless a tutorial pays for it, and locks the board.
    void spendProp(PropID id, const char* event);
    void reportPropUse(const char* event) const;
    void showPropEffect(GameAnimationArmatureType type, engine::Vec2 position, float seconds);
    /// The armature gives its file back as it goes.
    static void stopAnimationPartical(engine::Node* armature) { removeSender(armature); }
    static void playSoundEffect(GameSoundEffect effect) { playSound(effect); }
    void bottomSelectedShuffleTouche(const engine::Vec2& location) override;
    void bottomSelectedRocketsTouche(const engine::Vec2& location) override;
    void bottomSelectedBombsTouche(const engine::Vec2& location) override;
    void showStarLayerBombsAction(const StarData* cell);

    void bottomSelectedMagicFishTouche(const engine::Vec2& location) override;
    void bottomMagicFishSelectedAction() override;
    void showMagicStarLayer(engine::Vec2 worldPoint, StarData* cell);
    void magicStarLayerTouch(const engine::Vec2& cell, StarValue colour) override;
    void recolour(engine::Vec2 cell, StarValue colour, bool forGuide);
    void magicStarLayerDidDismiss() override { magicStarLayer = nullptr; }
    void starLayerDidRepleaceStar() override;

    void showPropUnlcokLayer(PropID id);
    void didPropIsUnlock(engine::Ref* propNumber);
    void checkShowGuideLayer(GuideToolsType type);
    void dismissGuideTools();
    void guideToolsMagicStarButtonAction() override;
    void guideToolsRedStarButtonAction() override;
    void guideToolsPropButtonAction(GuideToolsType type) override;

    // The gift box and the mystery box: GameLayerBoxes.cpp

    /// Whether the player may open a gift box now.
    bool checkGiftBox() const;
    void startCheckGiftBoxEnable();
    void showGiftBox();
    void stopCheckGiftBoxEnable();
    bool isGiftBoxWindowRunning() const { return actionByTag(kGiftBoxTimer); }
    void giftBoxButtonAction() override;
    void showGuideGifxBoxLayer();
    void guideLayer_GiftBoxItemAction() override;
    void showPickGiftBoxLayer();
    void pickGiftBoxLayerSelectedItemAction(int touchedIndex, int bonus) override;
    void showOpenGiftBoxLayer(int touchedIndex, int bonus);

    void showMysteryBox();
    void hiddenMysteryBox();
    void advanceMysteryBoxCycle() const;
    void mysteryBoxItemAction() override;
    void mysteryBoxLockItemAction() override;
    void showMysteryBoxLayer();
    void showMysteryBoxLockLayer();
    void mysteryBoxLayerDismissDone();

    // The pause panel, the shops and the back key: GameLayerDialogs.cpp

    void bottomPauseAction() override { showPauseLayer(); }
    void showPauseLayer();
    void bottomShowBuyToolsLayer(PropID id) override { showBuyToolsLayer(id); }
    void magicStarLayerShowBuyToolsLayer() override { showBuyToolsLayer(PropMagicFish); }
    void showBuyToolsLayer(PropID id);
    void buyToolsLayerBuyAction(PropID id) override;
    void buyToolsLayerShowShopLayer() override { showStoreAlertLayer(); }
    void topInfoLayer_goldButtonAction() override;
    void showStoreAlertLayer();
    /// The gold has changed.
    void didGetMagicFish();
    /// Lets the dialog in front answer the back key; false when none is open.
    bool backOutOfDialog();

    engine::ColorLayer* shadeLayer = nullptr;
    engine::RefPtr<MVGameData> gameData;
    TopInfoLayer* topInfoLayer = nullptr;
    /// These two go a moment before the scene does.
    StarLayer* starLayer = nullptr;
    BottomLayer* bottomLayer = nullptr;
    MagicStarLayer* magicStarLayer = nullptr;
    /// The score with which the last stage was passed, before any help for the next.
    int stageClearScore = 0;
    bool isLeaving = false;
    bool didEnterStage = false;
    /// The magic fish is being introduced.
    bool isPropGuideActive = false;
    bool didUnloadResources = false;
    AttemptMetrics metrics;
};
