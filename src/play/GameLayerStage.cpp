// The course of a stage: its start, the end of an attempt and the way to the next stage.

#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "foundation/language/MVLocalizedString.h"
#include "foundation/resolution/Art.h"
#include "menus/rate/RateUsLayer.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "play/GameLayer.h"
#include "play/panels/GameSuccessLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// Leads from one attempt to the next. The announcements slide past, the cats appear, and the board
// is unlocked once anything new has been considered. When no move is left, starLayerGameOver
// settles the result and saves it before the bonus is shown. A pass has by then moved gameData to
// the next stage, so what follows must not take its stage number for the one just played. After
// the bonus, a loss goes to the continue alert and a pass to the success panel, whose button lays
// the next board.
constexpr float kStageStartTime = 3.1f;
constexpr float kPauseWithoutBonus = 2;
constexpr int kFirstStageWithInterstitials = 4;

Label* announcement(const char* before, int number, const char* behind, float fontSize) {
    return systemLabel(gameText(before) + ' ' + std::to_string(number) + ' ' + gameText(behind),
                       art(fontSize));
}

}  // namespace

// The start

void GameLayer::showStageStart() {
    Label* stage = announcement("StageStart1", gameData->getStage(), "StageStart2", 60);
    Label* target = announcement("TargetScore1", gameData->getTargetScore(), "TargetScore2", 40);
    // Both labels begin just beyond the right edge, half their own width past it.
    place(stage, {width() + stage->width() / 2, (height() + stage->height()) / 2 - art(20)});
    place(target, {width() + target->width() / 2, (height() - target->height()) / 2 - art(32)});

    const auto slideIn = [&](const Node* text, float seconds) {
        return ease(easing::exponentialOut, moveTo(seconds, {width() / 2, text->y()}));
    };
    const auto slideOut = [&](const Node* text) {
        return ease(easing::exponentialIn, moveTo(0.8f, {-target->width(), text->y()}));
    };
    stage->run(sequence({slideIn(stage, 0.8f), delay(1.5f), slideOut(stage), removeSelf()}));
    target->run(sequence({delay(0.8f), slideIn(target, 0.5f), call([this] { blinkTargetLabel(); }), delay(1),
                          slideOut(target), removeSelf()}));
    // Both labels are gone by then: the stage takes 0.8 + 1.5 + 0.8 seconds, the target 0.8 + 0.5
    // + 1 + 0.8, each 3.1 in all. A change to either sequence has to be matched in
    // kStageStartTime.
    after(kStageStartTime, [this] { showStars(); });
}

void GameLayer::showStars() {
    after(starLayer->showStars(), [this] { didShowStars(); });
    // Asked for now, so that an ad has the length of the stage to load.
    if (!MVAdController::isInterstitialAdAvailable()) MVAdController::prepareInterstitialAd();
}

void GameLayer::didShowStars() {
    topInfoLayer->startUpdateScore();
    if (MVGameUser& user = profile(); user.getVideoAdCoolTimeOfDay() != 0) {
        user.checkVideoAdsStateOfDay();
        user.setVideoAdsStateCoolTime();
    }
    MVFirebaseHelper::levelStart(gameData->getStage());

    // A game that was saved during its last move comes back without one.
    if (starLayer->checkGameOver()) return starLayer->gameOver();
    starLayer->starLayerUnlock();
    introduceNovelty();
}

// Introduces at most one thing per start. The first that applies returns: the magic fish, the gift
// box guide, another prop, and last the mystery box.
void GameLayer::introduceNovelty() {
    // Cleared too: a tutorial that was prepared but never starts must not keep the back key.
    isPropGuideActive = bottomLayer->canShowPropUnlock(PropMagicFish);
    if (isPropGuideActive) return showPropUnlcokLayer(PropMagicFish);

    if (!profile().getDidGideGiftBox() && checkGiftBox()) {
        // Both flags are set before the guide opens: one so that it never comes a second time, the
        // other so that it counts as this stage's gift box.
        profile().setDidGideGiftBox(true);
        gameData->setDidShowGiftBox(true);
        return showGuideGifxBoxLayer();
    }
    for (const PropID id : {PropShuffle, PropRockets, PropBombs}) {
        if (bottomLayer->canShowPropUnlock(id)) return showPropUnlcokLayer(id);
    }
    showMysteryBox();
}

// The end of an attempt

/// Settles and saves everything at once; what the player watches afterwards is only the telling of it.
void GameLayer::starLayerGameOver() {
    // Read first, because passStage moves the game on to another stage, and the number is needed
    // again for the difficulty profile and the bonus label.
    const int catsLeft = gameData->remainStarNumber();
    // The bonus counts towards the target, so it must be added before the metrics are finished.
    // With 980 points, a target of 1000 and a bonus of 50, the attempt is passed.
    gameData->addScore(MVGameData::bonusScoreWithRemain(catsLeft));
    metrics.finish(gameData->getScore(), gameData->getTargetScore());
    const bool isPassed = metrics.shortfallScore == 0;

    // Guide stages and challenge games do not touch the difficulty profile. The update stands
    // before passStage because it needs the number of the stage just played.
    if (!gameData->getIsGuideStage() && !gameData->getIsChallengeGame()) {
        MVGameDifficultyController::updateGameDifficultyProfileOnRoundEnd(
            &profile(), isPassed, gameData->getStage(), metrics.shortfallScore, metrics.maxGroupSize,
            catsLeft, isPassed && gameData->getPlayOnNum() > 0);
    }
    if (isPassed) {
        passStage();
    } else {
        gameData->setIsGameOver(true);
    }
    // These two read the stage after passStage, so a pass records the stage reached, not the one
    // finished. The save comes last to take in all of it.
    updateBests();
    advanceMysteryBoxCycle();
    DataSource::saveDataSource();

    topInfoLayer->updateHeighScore();
    topInfoLayer->showBonusLabel(catsLeft);
}

void GameLayer::passStage() {
    MVFirebaseHelper::levelEnd(gameData->getStage(), 1);
    appInfo().addPlayGameNum(1);
    // Kept for the success panel, which opens only after the bonus, when gameData already belongs
    // to the next stage.
    stageClearScore = gameData->getScore();
    // A gift box that came during the bonus would use up the next stage's.
    stopAction(kGiftBoxTimer);

    gameData->goToNextStage(getCurrentDdaTier());
    profile().setCurLevel(gameData->getStage());
    profile().setDidPlayOnGame(false);
    // The tutorial's board is prepared here, before the save, and the flag blocks the back key
    // until introduceNovelty decides afresh.
    if (bottomLayer->canShowPropGuide(PropMagicFish)) {
        isPropGuideActive = true;
        gameData->createForGuide();
    }
}

void GameLayer::updateBests() {
    MVGameUser& user = profile();
    // Equalling the old best is not a new best.
    if (user.getHighScore() < gameData->getScore()) {
        user.setHighScore(gameData->getScore());
        user.setIsNewBest(true);
    }
    user.setHightLevel(std::max(user.getHighLevel(), gameData->getStage()));
}

void GameLayer::starLayerDidEliminateBonusStar(int bonus) {
    // With a bonus the wait is as long as its count-up; without one it is a fixed 2 seconds.
    after(bonus > 0 ? topInfoLayer->showAddBonus(bonus) : kPauseWithoutBonus,
          [this] { enterNextStageGame(); });
}

void GameLayer::enterNextStageGame() {
    topInfoLayer->enterNextStageGame();
    // The flag set in starLayerGameOver decides the way; the score is not compared again.
    if (gameData->getIsGameOver()) {
        checkContinueGame();
    } else {
        stopCheckGiftBoxEnable();
        showGameOverSuccessLayer();
    }

    if (MVGameUser& user = profile(); user.canChangeStateShowSpecialScale()) {
        user.setSpecialScaleTimes();
        user.setDidNeedChangeStoreData(true);
    }
}

// On to the next stage

void GameLayer::showGameOverSuccessLayer() {
    showDialog<GameSuccessLayer>(kSuccessTag, [this] {
        // The score is that of the stage just passed, while stage and target are those of the
        // coming one.
        auto* panel =
            GameSuccessLayer::create(stageClearScore, gameData->getStage(), gameData->getTargetScore());
        panel->setDelegate(this);
        panel->showInNode(this, kSuccessZ, kSuccessTag);
        return panel;
    });
}

void GameLayer::alertLayerDidShowDone() {
    MVAppInfo& info = appInfo();
    // The success panel may have been left before this arrives, and the question must not come up
    // over the next stage.
    if (!childByTag<GameSuccessLayer>(kSuccessTag) || !info.checkDisplayRateUsAvaible()) return;
    info.setNextAutoDisplayRateUsNum();
    info.setDidRate(true);
    showRateUsLayer();
}

void GameLayer::showRateUsLayer() {
    showPanel<RateUsLayer>(kRateUsTag, kRateUsZ, [] {
        appInfo().addDidRateUsDisplayNum();
        return RateUsLayer::create("Game");
    });
}

void GameLayer::alertLayerGotoNextGameAction() {
    // The panel goes first, and a moment later the ad and the new board follow.
    removeChild(childByTag(kSuccessTag));
    after(0.1f, [this] {
        showInterstitial(kFirstStageWithInterstitials);
        goingToNextStageGame();
    });
}

void GameLayer::goingToNextStageGame() {
    layNextAttempt();
    showStageStart();
}

// Used for the next stage and for a continue alike. The metrics start from zero in both cases, so
// a continued attempt is measured on its own.
void GameLayer::layNextAttempt() {
    resetRoundMetrics();
    layBoard();
    topInfoLayer->updateScoreLabel(false);
    topInfoLayer->updateStageLable();
    topInfoLayer->updateTargetLable();
}

MVDdaTier GameLayer::getCurrentDdaTier() { return profile().getDdaTier(); }

void GameLayer::showInterstitial(int fromStage) {
    // Goes by the highest stage reached, not the current one: with a limit of 4, a player whose
    // best is 3 sees no ad.
    if (profile().getHighLevel() < fromStage) return;
    // The second kind is tried only if the first could not be shown.
    if (!MVAdController::showInterstitialLevelBeginAd()) MVAdController::showInterstitialAd();
}
