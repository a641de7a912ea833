/*
 * Builds the panel shown after a passed stage and runs its entrance. init places the pieces with
 * the button shrunk to nothing; showInNode then locks the menu and picks one of two timed
 * entrances, a bounce or a cup and crown for a new best. Both start the score's count and end in
 * showNextLevelItem, whose last step tells the delegate and unlocks the button. isShowing and
 * isDismissing mark these phases and turn away calls that come in the middle of them. A press is
 * only reported to the delegate, which moves the game on.
 */
#include "play/panels/GameSuccessLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/GameAnimationHelper.h"
#include "effects/GoldBarSprite.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "play/hud/ScoreLabel.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "Game/GameSuccessLayer";
constexpr const char* kTexture = "Game/GameSuccessLayer.pvr.ccz";
constexpr const char* kBackground = "Game/GameSuccessLayerBG.webp";
constexpr const char* kCrown = "GameSuccessLayer/Crown.png";
/// From the panel's top edge down to where the crown's middle comes to rest, in art pixels.
constexpr float kCrownSeat = 9;
constexpr int kShadeOpacity = 150;
constexpr int kPanelZ = 1;
constexpr int kEffectZ = 2;

/// Adds a playing effect to `parent`; null when its files cannot be loaded.
Node* playEffect(GameAnimationType type, const char* clip, bool loop, Node* parent, Vec2 position, int z) {
    Skeleton* effect =
        parent->place(GameAnimationHelper::sharedInstance()->createSpinAnimation(type), position, z);
    if (effect) effect->play(clip, loop);
    return effect;
}

}  // namespace

bool GameSuccessLayer::init(int passedScore, int nextStage, int nextTarget) {
    loadResources();
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);
    score = passedScore;

    shade = clearShade();
    addChild(shade);
    bgSprite = backdrop(kBackground);
    bgNode = place(panelOn(bgSprite), {width() / 2, height() * 0.54f}, kPanelZ);
    // fromTop measures from this size, so it has to be set before the first piece is placed on the
    // panel.
    visibleSize = bgNode->contentSize();
    // On a short screen an ad banner would hide the top of the crown, which rests on the panel's top edge.
    const float crownReach = visibleSize.height / 2 - art(kCrownSeat) + frameSprite(kCrown)->height() / 2;
    // Taking art pixels as points, a screen 1000 high with an inset of 100, a panel of 800 and a
    // crown of 100 give a reach of 400 - 9 + 50 = 441, so the panel's middle drops from 540 to
    // 459.
    bgNode->setY(std::min(bgNode->y(), height() - topInset() - crownReach));

    // From 100000 on the score has six digits and shrinks to 0.8; the number in the target row
    // takes the same scale.
    const float digitScale = score > 99999 ? 0.8f : 1;
    bgNode->place(captionSprite("GameSuccessLayer/score"), fromTop(143));
    scoreLabel = bgNode->place(ScoreLabel::create(0, "GameSuccessLayer/NewNum/", kTexture), fromTop(273));
    scoreLabel->setCharacterOffset(artPoint(-2, 0));
    scoreLabel->setCompletedAutoStop(true);
    scoreLabel->setAnimationSpeed(11);
    scoreLabel->setScale(digitScale);

    addRow(442, "GameSuccessLayer/next", nextStage, "GameSuccessLayer/stageNum/", -2);
    addRow(528, "GameSuccessLayer/target", nextTarget, "GameSuccessLayer/targetNum/", -1)
        ->setScale(digitScale);

    menu = Menu::create();
    bgNode->addChild(menu, 2);
    nextItem = menu->place(MenuItemNormalSprite::create(frameSprite("GameSuccessLayer/nextBtn.png"),
                                                        [this] { nextLevelItemAction(); }),
                           fromTop(754));
    // Out of sight until showNextLevelItem makes it grow.
    nextItem->setScale(0);
    return true;
}

void GameSuccessLayer::loadResources() { loadSheet(kSheet); }

void GameSuccessLayer::unloadResources() {
    unloadSheet(kSheet);
    // The background is an image of its own, outside the sheet, so it is removed by name.
    TextureCache::remove(kBackground);
}

Vec2 GameSuccessLayer::fromTop(float pixels) const {
    return {visibleSize.width / 2, visibleSize.height - art(pixels)};
}

// Titles are anchored at their right edge, so that long and short ones end at the same x; the
// number's place is measured from the panel's right edge.
Node* GameSuccessLayer::addRow(float pixels, const char* title, int value, const char* glyphs,
                               float spacing) {
    const float y = fromTop(pixels).y;
    bgNode->place(captionSprite(title), {art(287), y}, 0, {1, 0.5f});
    auto* number = MVLabelSpriteFrame::create(std::to_string(value), glyphs, kTexture);
    number->setCharacterOffset(artPoint(spacing, 0));
    return bgNode->place(number, {visibleSize.width - art(239), y});
}

void GameSuccessLayer::onEnter() {
    Layer::onEnter();
    observeVideoAds(this);
}

void GameSuccessLayer::onExit() {
    Layer::onExit();
    // The count may still be running when the layer leaves.
    scoreLabel->stopUpdate();
    stopObserving();
}

// The entrance

void GameSuccessLayer::showInNode(Node* parent, int z, int tag) {
    if (isAnimating()) return;
    isShowing = true;
    layerIsLock();
    setPosition(center());
    // The parameter hides the method of the same name, hence the explicit this. A layer that
    // already has a parent stays where it is.
    if (!this->parent()) parent->addChild(this, z, tag);

    if (profile().getIsNewBest()) {
        showNewBestAction();
    } else {
        bounceIn();
    }
    // Cleared only now, because the branch above has to read it first.
    profile().setIsNewBest(false);
}

void GameSuccessLayer::bounceIn() {
    shade->run(fadeTo(0.5f, kShadeOpacity));
    bgNode->setScale(0);
    // The five steps last 1.1 s. The score starts at 0.7 s, as the swing to 1.05 ends, and the
    // button has grown by 1.05 s, just before the panel comes to rest.
    bgNode->run(sequence({ease(easing::sineOut, scaleTo(0.3f, 1.15f)), scaleTo(0.2f, 0.92f),
                          scaleTo(0.2f, 1.05f), scaleTo(0.2f, 0.98f), scaleTo(0.2f, 1)}));
    after(0.42f, [this] { showWinFlower(); });
    after(0.7f, [this] {
        updateScore();
        showNextLevelItem();
    });
}

void GameSuccessLayer::showNewBestAction() {
    shade->run(fadeTo(0.2f, kShadeOpacity));
    playEffect(AnimationNewBestCup, "active", false, this, center(), kEffectZ);
    playSound(EffectCupShow);

    // The crown leaves the cup, and the panel appears in time to catch it.
    after(1.2f, [this] { showCrownSprite(); });
    // Hidden by opacity and not by scale: showCrownSprite works out the crown's seat from the
    // panel's transform, and a scale of 0 would collapse the whole panel onto one point.
    bgNode->setOpacity(0);
    // The panel is fully visible at 1.912 s. The crown starts at 1.2 s and lands 0.1 + 0.2 + 0.1 +
    // 0.3 = 0.7 s later, at 1.9 s.
    bgNode->run(sequence({delay(1.612f), fadeIn(0.3f)}));
    after(1.83744f, [this] { showWinFlower(); });
    after(2.112f, [this] { showNextLevelItem(); });
}

void GameSuccessLayer::showCrownSprite() {
    // A crown from an earlier entrance must not stay beside the new one.
    removeChild(crownSprite);
    crownSprite = place(frameSprite(kCrown), center() + artPoint(0, 201), kEffectZ);
    crownSprite->setScale(1.08f);

    // The crown is a child of the layer and not of the panel, so its seat is converted to the
    // layer's space.
    const Vec2 seat = bgNode->toParentTransform().apply(fromTop(kCrownSeat));
    crownSprite->run(sequence({
        delay(0.1f),
        ease(easing::sineOut, together({moveTo(0.2f, seat + artPoint(0, 100)), scaleTo(0.2f, 3)})),
        delay(0.1f),
        ease(easing::sineIn, together({moveTo(0.3f, seat), scaleTo(0.3f, 1)})),
        call([this] { showBonusLight(); }),
        scaleTo(0.1f, 0.95f),
        scaleTo(0.15f, 1.05f),
        scaleTo(0.15f, 0.97f),
        scaleTo(0.15f, 1.02f),
        scaleTo(0.15f, 1),
    }));
}

void GameSuccessLayer::showBonusLight() {
    // In this entrance the count waits for the crown to land. It does not depend on the light,
    // whose effect may be null.
    updateScore();
    if (Node* light = playEffect(AnimationBonusLight, "BonusLight", true, bgNode, fromTop(39), -1)) {
        light->setScale(0);
        light->run(scaleTo(0.3f, 0.55f));
    }
}

void GameSuccessLayer::showWinFlower() {
    if (Node* flower =
            playEffect(AnimationWinFlower, "active", false, this, {width() / 2, height() * 0.4f}, kEffectZ)) {
        // The clip does not loop, and its node would otherwise stay as long as the layer.
        flower->run(sequence({delay(2.5f), removeSelf()}));
    }
}

void GameSuccessLayer::updateScore() {
    scoreLabel->setScore(score, true);
    scoreLabel->startUpdate();
    playSound(EffectGameSuccess);
}

void GameSuccessLayer::showNextLevelItem() {
    nextItem->setOpacity(0);
    nextItem->run(sequence({together({fadeIn(0.2f), scaleTo(0.2f, 1.1f)}), scaleTo(0.15f, 1),
                            call([this] { didShowActionDone(); })}));
}

// The delegate hears first, while isShowing is still true, so a showGoldAction called from inside
// its callback is refused.
void GameSuccessLayer::didShowActionDone() {
    if (delegate) delegate->alertLayerDidShowDone();
    layerUnlock();
    isShowing = false;
    nextItem->startRepeatForeverAction(15);
}

void GameSuccessLayer::nextLevelItemAction() {
    playSound(EffectButton);
    layerIsLock();
    isDismissing = true;
    // Comes last because the owner may remove the layer in answer; no member is touched after it.
    // The lock and isDismissing are already set, so a second press cannot report again.
    if (delegate) delegate->alertLayerGotoNextGameAction();
}

// Rewards

void GameSuccessLayer::checkRefreshView() {
    if (!MVAdController::isVideoAdAvailable()) MVAdController::prepareVideos();
}

void GameSuccessLayer::videoAdsCompleted() {
    // Counts only after a video was seen to start, and only while the panel is at rest; the
    // dismissal puts the state back to Idle.
    if (!isAnimating() && videoState == VideoState::Running) videoState = VideoState::Completed;
}

void GameSuccessLayer::showGoldAction() {
    if (isAnimating()) return;
    const float top = height() - topInset();
    // The coins fly in the panel's space, so the counter's place on the screen is converted to it.
    const Vec2 counter = bgNode->toLocal({width() - art(150), top - art(47, 47, 56)});
    // Each coin leaves 0.02 s after the one before, the last at 0.26 s.
    for (int coin = 0; coin < 14; ++coin) {
        GoldBarSprite::showGoldFlyAction(0.02f * static_cast<float>(coin), bgNode,
                                         {visibleSize.width / 2, visibleSize.height * 0.4f}, counter, 3);
    }
}
