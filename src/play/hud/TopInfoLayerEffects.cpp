// The heads-up display's passing texts: the points of a selection, the stage-clear badge and the bonuses.

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLocalizedString.h"
#include "foundation/resolution/Art.h"
#include "play/hud/LabelAction.h"
#include "play/hud/StageClearTrail.h"
#include "play/hud/TopInfoLayer.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr float kBonusScale = 0.8f;
constexpr float kPointsPerSecond = 500;
constexpr int kLargestSlowBonus = 9999;

/// The bonus at the sweep's previous step, whichever display showed it.
int lastBonusScore = 0;

// The floor of half a second keeps a small bonus from flashing past: 2000 points take 4 seconds,
// while 100 would take 0.2 and get 0.5.
float countingTime(int bonus) { return std::max(static_cast<float>(bonus) / kPointsPerSecond, 0.5f); }

/// Fades a node away, if there is one, and clears its field at once.
template <class T>
void fadeAway(T*& node, float seconds = 0.2f) {
    // The field is emptied before the fade starts, so a new node can take it while the old one is
    // still fading; removeSelf then removes the old node without touching the field.
    if (node) std::exchange(node, nullptr)->run(sequence({fadeOut(seconds), removeSelf()}));
}

}  // namespace

Vec2 TopInfoLayer::belowWindowCenter(float distance) const {
    return toLocal(windowSize().center() - Vec2{0, distance});
}

Label* TopInfoLayer::addText(const std::string& text, float fontSize, Vec2 position) {
    return place(outlinedLabel(text, fontSize), position);
}

void TopInfoLayer::showPointWillGetLable(int cats) {
    discard(pointWillGetLabel);
    const std::string text = gameText("CatPoints1") + std::to_string(cats) + gameText("CatPoints2") +
                             std::to_string(MVGameData::scoreWithStarNumber(cats)) + gameText("CatPoints3");
    pointWillGetLabel = addText(text, art(40), {width() / 2, -art(30, 30, 36)});

    const bool isOneTap = appSetting().getisOneClicked();
    pointWillGetLabel->setScale(0);
    pointWillGetLabel->run(sequence({scaleTo(isOneTap ? 0.1f : 0.2f, 1), delay(3), fadeOut(1),
                                     call([this] { discard(pointWillGetLabel); })}));
}

void TopInfoLayer::hiddenPointWillGetLable() {
    // The sequence from showPointWillGetLable has to stop first. Left running, it could reach its
    // closing call after a newer text had taken the field, and discard that one.
    if (pointWillGetLabel) pointWillGetLabel->stopAllActions();
    fadeAway(pointWillGetLabel, 1);
}

void TopInfoLayer::showLevelClearedSprite() {
    discard(stageClearedSprite);
    stageClearedSprite = place(frameSprite(kStageClearFrame), belowWindowCenter(art(80, 80, 96)));
    stageClearedSprite->setScale(3);
    stageClearedSprite->setOpacity(0);

    Action* stamp = together({StageClearScale::create(0.4f, 0.8f), fadeIn(0.4f)});
    Action* retire =
        together({scaleTo(0.3f, kRestingBadgeScale), StageClearMove::create(0.3f, restingBadgePosition())});
    // Stamp, rest and retreat take 0.4 + 1 + 0.3 = 1.7 seconds. The scale of 3 has to be set
    // before this, because StageClearScale reads its starting scale from the badge.
    stageClearedSprite->run(
        sequence({ease(easing::in(3), stamp), delay(1), ease(easing::sineInOut, retire)}));
}

void TopInfoLayer::showBonusLabel(int remaining) {
    discard(bonusLabel);
    discard(remainLabel);
    bonusLabel =
        addText(bonusText(MVGameData::bonusScoreWithRemain(0)), art(60), belowWindowCenter(art(40, 40, 48)));
    bonusLabel->setScale(kBonusScale);

    const std::string text = gameText("RemainCats1") + std::to_string(remaining) +
                             gameText(remaining > 1 ? "RemainCats2" : "RemainCats3");
    remainLabel = addText(text, art(40, 40, 48), belowWindowCenter(art(100, 100, 120)));
    remainLabel->run(blink(0.7f, 5));
}

void TopInfoLayer::updateBonusLabel(int bonus) {
    // The previous bonus is replaced even when no label is up, so the comparison keeps pace with
    // the sweep. A fall from 100 to 0 still redraws the label; the next 0 returns early, without
    // pop or sound.
    const int previous = std::exchange(lastBonusScore, bonus);
    if (!bonusLabel || (bonus <= 0 && previous <= 0)) return;
    bonusLabel->run(sequence(
        {ease(easing::sineOut, scaleTo(0.1f, 1)), ease(easing::sineIn, scaleTo(0.12f, kBonusScale))}));
    bonusLabel->setString(bonusText(bonus));
    GameSound::sharedGameSound()->playEliminateEffect(1);
}

float TopInfoLayer::showAddBonus(int bonus) {
    LabelAction* countDown = LabelAction::create(countingTime(bonus), bonus, 0, false);
    countDown->setIsBonusAction(true);
    return countIntoScore(bonusLabel, countDown);
}

void TopInfoLayer::hiddenBonusLabel() { fadeAway(bonusLabel); }

void TopInfoLayer::showPlayOnBonusLabel(int bonus, Vec2 worldPosition) {
    discard(playOnBonusLabel);
    playOnBonusLabel =
        place(NumberLabel::create(std::to_string(bonus), kDigits, kDigitsTexture), toLocal(worldPosition));
    playOnBonusLabel->setScale(1.5f);
}

float TopInfoLayer::showAddPlayOnBonus(int bonus) {
    // Up to 9999 points countingTime sets the pace, almost 20 seconds at the top; from 10000 on
    // the count is cut to one second.
    const float seconds = bonus > kLargestSlowBonus ? 1 : countingTime(bonus);
    return countIntoScore(playOnBonusLabel, LabelAction::create(seconds, bonus, 0, true));
}

void TopInfoLayer::hiddenPlayOnBonusLabel() { fadeAway(playOnBonusLabel); }

// Runs two counts side by side: the label waits 0.5 seconds, flies for 0.5 and counts down, while
// the score waits 1 second and counts up for the same time. The score's goal is read from gameData
// at once, so the bonus must already be in it. Without a label the score still counts.
float TopInfoLayer::countIntoScore(Node* label, Action* countDown) {
    const Vec2 underScore{width() / 2, -art(36, 36, 43)};
    if (label)
        label->run(sequence({delay(0.5f), ease(easing::sineInOut, moveTo(0.5f, underScore)), countDown}));

    const float seconds = countDown->duration();
    Action* countUp = LabelAction::create(seconds, scoreLabel->getDisplayScore(), gameData->getScore(), true);
    // The label's own counting is switched off so that it doesn't compete with countUp for the
    // text.
    scoreLabel->stopUpdate();
    // The action changes only the text. Left at that, the next move would count up from the old score.
    scoreLabel->run(sequence({delay(1), countUp, call([this] { updateScoreLabel(false); })}));
    // The lead-in of one second, the count, and one second to spare: a bonus of 2000 returns 6.
    return seconds + 2;
}

void TopInfoLayer::enterNextStageGame() {
    // Set without animation before counting is switched on, so the new stage starts with no gap to
    // count.
    updateScoreLabel(false);
    startUpdateScore();
    updateTargetLable();
    fadeAway(bonusLabel);
    fadeAway(remainLabel);
    fadeAway(stageClearedSprite);
}

void TopInfoLayer::updateTopInfoData() {
    updateGoldNumberLabel();
    fadeAway(stageClearedSprite);
}
