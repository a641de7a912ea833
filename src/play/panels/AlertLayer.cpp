/*
 * Offers to continue a game: a panel shows the score beside the target, a continue button with a
 * price or a free tag, and sometimes a button that plays a video ad. The delegate is told of
 * closing, continuing and a completed video, and those steps are refused while isAnimating holds.
 * The video's state goes from Idle to Running, then to Completed or back to Idle, and decides
 * whether the video row may be refreshed. Leaving clears the delegate, unloads the sheet and
 * removes the layer.
 */
#include "play/panels/AlertLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/LoadingFace.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "Game/AlertLayer";
constexpr int kShadeOpacity = 178;
constexpr float kEntranceTime = 0.4f;
constexpr float kSmallest = 0.01f;
/// Lets a video leave the screen before the alert reacts to it.
constexpr float kVideoPause = 0.5f;
// The video button and the loading picture share this row, one taking the other's place.
constexpr float kVideoRow = 330;
constexpr Color kTargetColor{239, 34, 48};

float titleShift() {
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageRussian: return 15;
        case LanguagePortuguese: return 13;
        default: return 0;
    }
}

float freeContinueX() {
    if (MVLanguageHelper::isChinese()) return 197;
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageRussian: return 160;
        case LanguageVietnamese: return 167;
        default: return 175;
    }
}

MVLabelSpriteFrame* number(const std::string& text, const std::string& glyphSet) {
    return MVLabelSpriteFrame::create(text, "AlertLayer/number/" + glyphSet, "Game/AlertLayer.pvr.ccz");
}

void addPrice(Node* button, int price) {
    Node* caption = button->place(captionSprite("AlertLayer/goldContinue"),
                                  {button->width() / 2, button->height() * 0.62f}, 1);
    caption->place(number(std::to_string(price), "G"), artPoint(25, 0))
        ->setCharacterOffset(artPoint(-1.3f, 0));
}

void addFreeTag(Node* button) {
    Sprite* badge = frameSprite("AlertLayer/freeBg.png");
    badge->place(captionSprite("AlertLayer/free"), badge->center(), 1, {0.38f, 0.5f});
    button->place(badge, {button->width() - badge->width() / 2, button->height() / 2}, 1, {0.5f, 0.45f});
    button->place(captionSprite("AlertLayer/continue"), {art(freeContinueX()), button->height() / 2 + art(3)},
                  1);
}

void report(std::string_view item) { MVFirebaseHelper::firebaseSelectContentEvents("PlayOn", item); }

}  // namespace

bool AlertLayer::initWithGame(MVGameData* lostGame) {
    if (!lostGame) return false;
    loadResources();
    setTouchEnabled(true);
    game = lostGame;
    level = game->getStage();
    // Decided once: the score and the continue button are laid out for it, higher when a video row
    // has to fit below, and checkRefreshView does nothing when it is false.
    didShowVideoPlayOn = !game->getDidUseVideoPlayOn() && MVAdController::isVideoAdAvailable();

    shade = clearShade();
    addChild(shade);
    bgSprite = sweptBackdrop("Game/AlertLayerBG.pvr.ccz");
    bgNode = place(panelOn(bgSprite), center());
    // fromTop measures from this size, so it has to be set before the title, the score and the
    // buttons are placed.
    visibleSize = bgNode->contentSize();

    bgNode->place(captionSprite("AlertLayer/tryAgain"), fromTop(0) - artPoint(titleShift(), 0), 1,
                  {0.5f, 0.65f});
    bgNode->place(scoreRow(), fromTop(didShowVideoPlayOn ? 113 : 150), 2);
    showGoldSprite();

    menu = Menu::create();
    bgNode->addChild(menu, 1);
    menu->place(MenuItemNormalSprite::create(padded(frameSprite("AlertLayer/Close.png"), art(25)),
                                             [this] { closeBtnAction(); }),
                {visibleSize.width - art(50), visibleSize.height - art(16)}, 1);
    continueItem = menu->place(MenuItemNormalSprite::create(
                                   buttonNode(), [this] { continueGameAction(); }, 20),
                               fromTop(didShowVideoPlayOn ? 221 : 298), 1);
    // Has to run before the entrance, since it does nothing while isAnimating holds and
    // showActionDone doesn't call it.
    checkRefreshView();

    report("Display");
    return true;
}

void AlertLayer::loadResources() { loadSheet(kSheet); }

void AlertLayer::unloadResources() { unloadSheet(kSheet); }

// Levels up to 20 have keys of their own, those up to 40 share one for each five, and the rest
// fall under 40+. Level 23 gives (23 + 4) / 5 * 5 = 25 in whole numbers, hence 21-25; level 40
// gives 36-40.
std::string AlertLayer::getUmengPalyOnKey() const {
    if (level <= 20) return std::to_string(level);
    if (level > 40) return "40+";
    const int last = (level + 4) / 5 * 5;
    return std::to_string(last - 4) + '-' + std::to_string(last);
}

// Layout

Vec2 AlertLayer::fromTop(float pixels) const {
    return {visibleSize.width / 2, visibleSize.height - art(pixels)};
}

Node* AlertLayer::scoreRow() const {
    Node* score = number(MVLabelSpriteFrame::countNumberDigits(game->getScore()) + 'x', "S");
    Node* target = number(MVLabelSpriteFrame::countNumberDigits(game->getTargetScore()), "S");
    target->setColor(kTargetColor);

    Node* line = group({score->width() + target->width(), std::max(score->height(), target->height())});
    line->place(score, {0, line->height() / 2}, 1, {0, 0.5f});
    line->place(target, {score->width(), line->height() / 2}, 1, {0, 0.5f});
    return stacked(frameSprite("AlertLayer/scoreBG.png"), line, artPoint(0, -3));
}

Node* AlertLayer::buttonNode() const {
    Sprite* button = frameSprite("AlertLayer/continueBtn.png");
    // Only the picture depends on this: continueGameAction runs for a priced and a free button
    // alike.
    if (profile().getDidPlayOnGame()) {
        addPrice(button, game->getPlayOnPrice());
    } else {
        addFreeTag(button);
    }
    auto* bonus = number('A' + MVLabelSpriteFrame::countNumberDigits(game->getPlayOnBonusScore()), "E");
    bonus->setCharacterOffset(artPoint(-2, 0));
    button->place(bonus, {button->width() / 2, button->height()}, 1);
    return button;
}

// The gold counter

void AlertLayer::showGoldSprite() {
    GoldCounter* counter = GoldCounter::create(profile().getGoldNumber(), {.lift = 3});
    setGoldNode(bgNode->place(counter, goldPosition(), 1));
    setGoldLabel(counter->getLabel());
}

// Turns a point in the window into one on the panel, whose centre lies at its position. With the
// panel at x = 320, its centre at 300 and the point at 554, the counter goes to 534.
Vec2 AlertLayer::goldPosition() const {
    const Vec2 inWindow{width() - art(86), height() - art(50, 50, 60) - bannerHeight()};
    // For the panel at rest, whatever its scale is just now.
    return inWindow - bgNode->position() + bgNode->center();
}

void AlertLayer::updateGoldNumbers() {
    if (goldLabel) goldLabel->setString(std::to_string(profile().getGoldNumber()));
}

// goldPosition reads the banner's height anew, so a call after the banner changes slides the
// counter to its new place.
void AlertLayer::adjustPosition() { goldNode->run(moveTo(0.4f, goldPosition())); }

// Entrance and exit

void AlertLayer::onEnter() {
    Layer::onEnter();
    observeVideoAds(this);
    showAction();
}

void AlertLayer::onExit() {
    stopObserving();
    Layer::onExit();
}

// Locks the layer and leaves it to showActionDone to unlock it, so stopping the panel's sequence
// midway would leave the alert locked.
void AlertLayer::showAction() {
    if (isAnimating()) return;
    isShowing = true;
    layerIsLock();

    goldNode->setOpacity(0);
    goldNode->run(fadeIn(kEntranceTime));
    shade->run(fadeTo(kEntranceTime, kShadeOpacity));
    bgNode->setScale(kSmallest);
    bgNode->run(
        sequence({ease(easing::backOut, scaleTo(kEntranceTime, 1)), call([this] { showActionDone(); })}));
}

void AlertLayer::showActionDone() {
    shade->setOpacity(kShadeOpacity);
    isShowing = false;
    layerIsUnlock();
}

void AlertLayer::dismiss(bool animated) {
    if (isAnimating()) return;
    isDismissing = true;
    layerIsLock();
    if (!animated) return dismissActionDone();

    goldNode->run(fadeOut(0.25f));
    shade->run(fadeOut(0.25f));
    // The panel's 0.3 seconds outlast the 0.25 of counter and shade, so the closing call hangs on
    // the panel and nothing is removed in the middle of its fade.
    bgNode->run(sequence({together({ease(easing::backIn, scaleTo(0.3f, kSmallest)), fadeOut(0.3f)}),
                          call([this] { dismissActionDone(); })}));
}

void AlertLayer::dismissActionDone() {
    bgNode->setOpacity(0);
    // A videoAdsCompletedAction that runs after this finds no delegate and does nothing.
    delegate = nullptr;
    isDismissing = false;
    unloadResources();
    // Comes last, because the alert may be destroyed once its parent lets go of it.
    removeFromParent();
}

// Buttons

void AlertLayer::closeBtnAction() {
    if (!delegate) return;
    playSound(EffectButton);
    keybackDismiss();
}

void AlertLayer::keybackDismiss() {
    if (!delegate || isAnimating()) return;
    // The delegate hears of the close as the exit starts. It has to be called before dismiss,
    // whose last step clears the field.
    delegate->alertLayerCloseMenuItemAction();
    dismiss();
}

void AlertLayer::continueGameAction() {
    // Like the close button, it answers only while the alert stands still.
    if (!delegate || isAnimating()) return;
    report("Gold_Press");
    playSound(EffectButton);
    delegate->alertLayerContinueMenuItmeAction(getPlayOnPosition());
}

void AlertLayer::videoPlayOnAction() {
    const bool hasStarted = MVAdController::showVideoAd();
    videoState = hasStarted ? VideoState::Running : VideoState::Idle;
    showLoadingSprite();
    // Reported once for each alert; the short circuit keeps a failed start from using that up.
    if (hasStarted && !std::exchange(didSendVideoPress, true)) report("Video_Press");
}

// The video

void AlertLayer::checkRefreshView() {
    // While a video runs, or once one has been completed, the row must stay as it is; only Idle
    // may bring back the button or the loading picture.
    if (!didShowVideoPlayOn || isAnimating() || videoState != VideoState::Idle) return;
    if (MVAdController::isVideoAdAvailable()) return showVideoItemSprite();
    MVAdController::prepareVideos();
    showLoadingSprite();
}

void AlertLayer::showVideoItemSprite() {
    Sprite* face = frameSprite("AlertLayer/videoBtn.png");
    face->place(captionSprite("AlertLayer/videoFree"), {face->width() / 2, face->height() * 0.55f}, 1);
    // hiddenVideoItemSprite leaves the old item in the menu, so it is removed here before its
    // successor is placed.
    menu->removeChild(videoItem);
    videoItem = menu->place(MenuItemNormalSprite::create(
                                face, [this] { videoPlayOnAction(); }, 25),
                            fromTop(kVideoRow));
    hiddenLoadingSprite();
    if (!std::exchange(didSendVideoDisplay, true)) report("Video_Display");
}

void AlertLayer::hiddenVideoItemSprite() {
    if (!videoItem) return;
    // The item is hidden and not removed, because videoPlayOnAction gets here from the item's own
    // press.
    videoItem->setEnabled(false);
    videoItem->setVisible(false);
}

void AlertLayer::showLoadingSprite() {
    hiddenLoadingSprite();
    hiddenVideoItemSprite();
    Sprite* spinner = frameSprite("AlertLayer/loadingIcon.png");
    spinner->run(forever(rotateBy(3.5f, 360)));
    loadingSprite = bgNode->place(loadingFace(frameSprite("AlertLayer/videoBtn.png"), spinner,
                                              captionSprite("AlertLayer/loading"), 8, 4),
                                  fromTop(kVideoRow));
}

void AlertLayer::hiddenLoadingSprite() { discard(loadingSprite); }

void AlertLayer::videoAdsCompleted() {
    if (isAnimating() || videoState != VideoState::Running) return;
    // Leaving Running makes a following videoAdsDidDismiss return at once, so the button isn't
    // offered again.
    videoState = VideoState::Completed;
    didVideoCompleted = true;
    layerIsLock();
    // Marks the game, so that a later alert for it is laid out without a video.
    game->setDidUseVideoPlayOn(true);
    report("Video_Completed");
    MVFirebaseHelper::firebaseEvents("Video_PlayOnCompleted");
    after(kVideoPause, [this] { videoAdsCompletedAction(); });
}

void AlertLayer::videoAdsCompletedAction() {
    if (delegate) delegate->alertLayerVideoPlayOnItmeAction();
}

void AlertLayer::videoAdsDidDismiss() {
    if (videoState != VideoState::Running) return;
    // Reached when the video closes before it has counted as completed. Going back to Idle lets
    // checkRefreshView offer another one after the pause.
    videoState = VideoState::Idle;
    after(kVideoPause, [this] { checkRefreshView(); });
}
