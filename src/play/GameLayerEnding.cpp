// After a lost attempt: the continues and the game over. And the way back to the main menu.

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "menus/main/MainMenuLayer.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "play/GameLayer.h"
#include "play/panels/AlertLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// Takes a lost attempt either back into play or out to the main menu. The alert offers a continue
// by gold or by video, and both go through continueGame, which resets the game state and lays the
// board again. Declining plays the game over picture, while leaving from the pause panel clears
// the board instead. Both exits meet in willBackToMainMenu, which sets isLeaving, moves the bars
// away and then changes the scene.
constexpr int kFirstStageWithExitInterstitial = 3;

void reportPaidContinue(int number) {
    constexpr int kLastEvent = 11;
    // Numbers above 11 share the last event: the third paid continue reports PlayOn3, the
    // fourteenth PlayOn11.
    MVFirebaseHelper::firebaseEvents("PlayOn" + std::to_string(std::min(number, kLastEvent)));
    MVFirebaseHelper::firebaseSelectContentEvents("PlayOn", "Gold_Success");
}

}  // namespace

// Continues

void GameLayer::checkContinueGame() {
    after(0.3f, [this] { showAlertLayer(); });
}

void GameLayer::showAlertLayer() {
    showDialog<AlertLayer>(kAlertTag, [this] {
        AlertLayer* alert = AlertLayer::createWithGame(gameData);
        alert->setDelegate(this);
        addChild(alert, kAlertZ);
        return alert;
    });
}

void GameLayer::alertLayerContinueMenuItmeAction(Vec2 buttonInWorld) {
    MVGameUser& user = profile();
    const int price = gameData->getPlayOnPrice();
    // The first continue by this button is free, as the flag is still false: no gold is checked
    // and nothing is counted. passStage clears the flag again, so a later stage starts with a free
    // one too.
    if (user.getDidPlayOnGame()) {
        // Nothing has changed yet at this point, and the alert stays open beneath the store for
        // another try.
        if (user.getGoldNumber() < price) return showStoreAlertLayer();
        gameData->addPlayOnNum(1);
        reportPaidContinue(gameData->getPlayOnNum());
    }

    // Must be set before continueGame, which reads it to hold back the stage start until the bonus
    // has been counted up. It is cleared at the end, so that a later continue by video starts the
    // stage directly.
    gameData->setDidUseGoldPlayOn(true);
    continueGame(price, true);
    // Set only after continueGame, which charges when it finds the flag set. The other way round,
    // the free continue would cost gold.
    user.setDidPlayOnGame(true);
    didGetMagicFish();
    if (auto* alert = childByTag<AlertLayer>(kAlertTag)) alert->dismiss();
    showPlayOnBonusScoreAction(buttonInWorld);
    gameData->setDidUseGoldPlayOn(false);
}

// The price is 0 and byGold is false, so no gold moves. The flag for the free gold continue is not
// touched either.
void GameLayer::alertLayerVideoPlayOnItmeAction() {
    if (auto* alert = childByTag<AlertLayer>(kAlertTag)) alert->dismiss();
    continueGame(0, false);
}

void GameLayer::continueGame(int price, bool byGold) {
    MVGameUser& user = profile();
    if (byGold && user.getDidPlayOnGame()) {
        user.addGoldNumber(-price);
        MVFirebaseHelper::firebaseSpendVirtualCurrency(GoldForContinue, price);
    }
    gameData->setEmotionalStrength(
        MVGameDifficultyController::getEmotionalAssistStrength(user.getStuckStageFailCount()));
    gameData->backToBeginGameState(getCurrentDdaTier());
    layNextAttempt();
    // After a gold continue the stage waits for the bonus.
    if (!gameData->getDidUseGoldPlayOn()) showStageStart();
}

// The score is raised at once and the labels only catch up. The stage start that continueGame held
// back follows when the count is over, after the time that showAddPlayOnBonus returns.
void GameLayer::showPlayOnBonusScoreAction(Vec2 fromInWorld) {
    const int bonus = gameData->getPlayOnBonusScore();
    gameData->addScore(bonus);
    gameData->playOnStageBeginScore();

    topInfoLayer->updateHeighScore();
    topInfoLayer->showPlayOnBonusLabel(bonus, fromInWorld);
    after(topInfoLayer->showAddPlayOnBonus(bonus), [this] { playOnBonusScoreActionDone(); });
}

void GameLayer::playOnBonusScoreActionDone() {
    topInfoLayer->hiddenBonusLabel();
    topInfoLayer->hiddenPlayOnBonusLabel();
    showStageStart();
}

// Game over

void GameLayer::alertLayerCloseMenuItemAction() {
    // The gift box timer may still be running, because enterNextStageGame stops it only after a
    // pass.
    stopCheckGiftBoxEnable();
    starLayer->starLayerLock();
    showGameOver();
}

void GameLayer::saveUserHistoryRecord() {
    profile().saveHistoryRecordData();
    DataSource::saveDataSource();
}

void GameLayer::showGameOver() {
    saveUserHistoryRecord();
    // The 0 marks a loss; passStage reports 1 for a pass.
    MVFirebaseHelper::levelEnd(gameData->getStage(), 0);
    playSound(EffectGameOver);

    Sprite* picture = place(frameSprite("GameText/GameOver.png"), center() - artPoint(0, 40), kEffectZ);
    picture->setScale(0);
    picture->setOpacity(0);
    // The picture turns twice while it grows and fades in for a second, then stands for three, so
    // gameOverAction comes after four seconds.
    picture->run(sequence({together({rotateBy(1, 720), fadeIn(1), scaleTo(1, 1)}), delay(3),
                           call([this, picture] { gameOverAction(picture); })}));
}

void GameLayer::gameOverAction(Node* picture) {
    removeBoard();
    picture->run(sequence({fadeOut(0.7f), removeSelf()}));
    willBackToMainMenu();
}

// Leaving

void GameLayer::pauseLayerBackHomeAction() {
    if (auto* pause = childByTag<PauseLayer>(kPauseTag)) pause->dismissAction();
    after(0.3f, [this] { pauseAction(); });
}

/// The game stays the profile's current one, to be continued from the menu.
void GameLayer::pauseAction() {
    // A second request, or one made while the board is locked, is dropped. Nothing has been
    // changed by then, so the game simply goes on.
    if (isLeaving || starLayer->getIsLock()) return;
    isLeaving = true;
    if (magicStarLayer) magicStarLayer->layerIslock();
    profile().setHighScore(std::max(profile().getHighScore(), gameData->getScore()));
    stopCheckGiftBoxEnable();
    hiddenMysteryBox();

    starLayer->unselectAllSelectedStars();
    starLayer->starLayerLock();
    starLayer->eliminateAllStarSprites();
    after(2, [this] { willBackToMainMenu(); });
}

void GameLayer::willBackToMainMenu() {
    // The pause route has set this already, but the game over route has not, and the back key must
    // stay dead on both.
    isLeaving = true;
    topInfoLayer->stopUpdateScore();
    topInfoLayer->run(ease(easing::exponentialIn, moveTo(0.7f, topInfoOffScreen())));
    bottomLayer->dismissBottomActtion();
    showInterstitial(kFirstStageWithExitInterstitial);
    // Just longer than the 0.7 seconds in which the top bar slides out and the game over picture
    // fades.
    after(0.8f, [this] { backToMainMenu(); });
}

void GameLayer::backToMainMenu() {
    unloadResources();
    Director::shared().replaceScene(MainMenuLayer::scene(false));
}
