/*
 * Runs a spin from the weighted draw to the paid prize. The result is drawn before the wheel
 * moves, and the motion is then built to end on that segment, so the animation decides nothing.
 * When it rests, the spin is counted, the prize goes to the profile and the celebration plays;
 * bonusActionDone then updates the counters and unlocks the screen.
 */
#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/CoinFlight.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Text.h"
#include "foundation/resolution/Art.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "rewards/RewardNotifications.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "rewards/wheel/WheelArt.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSpinStep = "spin";
constexpr int kLightTag = 60;
constexpr float kCelebrationTime = 1.48f;

}  // namespace

void LuckySpinLayer::initBonusItems() {
    for (unsigned i = 0; i < SpinMotion::kSegments; ++i) {
        // Half a segment is added to reach the middle of a segment. The angle runs clockwise from
        // the top, hence sine for x and cosine for y: 0 degrees gives (0, 1) and 90 gives (1, 0).
        const float angle = (static_cast<float>(i) + 0.5f) * SpinMotion::kSegmentAngle;
        const Vec2 outwards{std::sin(radians(angle)), std::cos(radians(angle))};
        SpinItem* item = wheelNode->place(SpinItem::create(i), wheelNode->center() + outwards * art(235), 2);
        item->setRotation(angle);
        // The position in this list is the segment number, which bonusIndex relies on.
        bonusItems.push_back(item);
    }
}

int LuckySpinLayer::randomBonus() { return drawAmong({bonusItems.begin(), bonusItems.end()}); }

void LuckySpinLayer::startSpinAction() {
    if (isSpinning) return;
    bonusIndex = randomBonus();
    // An empty draw skips the play count and the cool-down, but still needs the common ending to
    // release the menu.
    if (bonusIndex == kNothingDrawn) return bonusActionDone();

    isSpinning = true;
    currentState = LuckySpinSpinning;
    layerIsLock();
    // Starts from the present rotation, so a second spin goes on from where the first one stopped.
    motion.emplace(wheelNode->rotation(), bonusIndex);
    schedule(kSpinStep, 0, [this](float seconds) { updateSpinRotation(seconds); });
}

void LuckySpinLayer::updateSpinRotation(float seconds) {
    motion->advance(seconds);
    wheelNode->setRotation(motion->getRotation());
    if (!motion->isAtRest()) return;
    // Must precede the payout, or the next step would find the wheel at rest and pay again.
    unschedule(kSpinStep);
    stopSpinAction();
}

void LuckySpinLayer::stopSpinAction() {
    // Both are stored before bonusActionDone, whose refresh reads them to choose between the
    // button and the countdown.
    profile().addRouletteVideoAdsPlayCount(1);
    profile().setRouletteVideoAdsCoolTimes();

    const SpinItem& prize = *bonusItems[bonusIndex];
    // The profile is credited before the animation, so the prize does not depend on its finishing.
    // The counters on screen follow in bonusActionDone.
    grant(prize);
    celebrate(prize);
    after(kCelebrationTime, [this] { bonusActionDone(); });
}

void LuckySpinLayer::grant(const SpinItem& prize) {
    prize.umengCount();
    if (prize.getBonusType() == SpinBonusMagicFish) {
        profile().addPropCountNumber(PropMagicFish, prize.getBonusNumber());
    } else {
        profile().addGoldNumber(prize.getBonusNumber());
        MVFirebaseHelper::firebaseEarnVirtualCurrency(GoldFromLuckyWheel, prize.getBonusNumber());
    }
}

void LuckySpinLayer::celebrate(const SpinItem& prize) {
    playEffect(EffectSpinBonus);

    const bool isFish = prize.getBonusType() == SpinBonusMagicFish;
    const Vec2 underPointer = panelSize.center() + artPoint(0, 240);
    flyPrize(contentNode, frameSprite(prize.getIconFramName()), underPointer,
             (isFish ? fishNode : goldNode)->iconPosition(), kPrizeZ,
             {.appearTime = 0.4f, .appearScale = 1, .pause = 0.4f, .landingScale = isFish ? 0.8f : 0.5f});

    Sprite* light = contentNode->place(frameSprite("CommonResource/circleLight.png"), underPointer, kLightZ);
    light->setTag(kLightTag);
    light->run(forever(rotateBy(4, 360)));

    // The large amount stands where the segment's own does, which makes way for it.
    prize.getBonusLabel()->run(sequence({fadeOut(0.2f), delay(1.4f), fadeIn(0.3f)}));
    Node* amount = contentNode->place(wheelNumber(format("A%d", prize.getBonusNumber()), "rwardNum"),
                                      panelSize.center() + artPoint(0, 160), kAmountZ);
    amount->setOpacity(0);
    amount->setScale(0);
    // Takes 0.4 + 1 + 0.5 = 1.9 seconds, as does the label's sequence above. Both therefore
    // outlast the 1.48 seconds until bonusActionDone, and the amount removes itself.
    amount->run(sequence({together({fadeIn(0.4f), scaleTo(0.4f, 0.9f)}), delay(1),
                          together({moveBy(0.5f, artPoint(0, 80)), fadeOut(0.5f)}), removeSelf()}));
}

void LuckySpinLayer::bonusActionDone() {
    isSpinning = false;
    bonusIndex = kNothingDrawn;
    updateGoldNumbers();
    updateMagicFishNumbers();
    // After an empty draw there is no light to put out.
    if (Node* light = contentNode->childByTag(kLightTag)) {
        light->run(sequence(
            {together({rotateBy(0.5f, 45), scaleTo(0.5f, 0), fadeOut(0.5f)}), delay(0.05f), removeSelf()}));
    }

    layerIsUnlock();
    checkRefreshView();
    currentState = LuckySpinIdle;
    // Posted after gold and after an empty draw too, so an observer should read the count from the
    // profile.
    Notifications::post(kNotificationDidGetMagicFish);
}
