/*
 * Builds the screen's nodes and swaps the parts that depend on state: the face of the hub, the
 * cover over the wheel and the bar at the bottom. The scenery comes first, since it sets the panel
 * size and creates the content node and menu that the rest is placed in. A show method clears the
 * hub, discards its own previous node and makes a new one, while the hide methods keep their node
 * for that later discard. Which part is shown is decided by checkRefreshView and the video
 * callbacks.
 */
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "platform/MVGameCommon.h"
#include "rewards/wheel/LuckySpinLayer.h"
#include "rewards/wheel/WheelArt.h"
#include "ui/kit/LoadingFace.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kHubFrame = "LuckySpinLayer/spinItemBg.png";

// Hides the button without destroying it, because a press on either hub button arrives here
// through showLoadingSprite while its callback is still running. The pointer is null until that
// button has been shown once.
void putAway(MenuItem* button) {
    if (!button) return;
    button->setEnabled(false);
    button->setVisible(false);
}

/// The hub as a button that offers a video, glinting up to the opacity `glintPeak`.
MenuItem* hubButton(int glintPeak, MenuItem::Callback callback) {
    Sprite* glint = frameSprite("LuckySpinLayer/spinItemWhiteBg.png");
    glint->setOpacity(0);
    // One round takes 0.3 + 0.5 + 0.4 = 1.2 seconds.
    glint->run(forever(sequence({delay(0.3f), fadeTo(0.5f, glintPeak), fadeOut(0.4f)})));
    MenuItem* button =
        MenuItemNormalSprite::create(stacked(frameSprite(kHubFrame), glint), std::move(callback));

    Sprite* text = captionSprite("LuckySpinLayer/getFree");
    Sprite* icon = frameSprite("LuckySpinLayer/videoIcon.png");
    // The group is as tall as both parts and the gap between them: a text of 40 and an icon of 50
    // with a gap of 10 give 100. The text hangs from the top edge and the icon stands on the
    // bottom one.
    Node* offer = group({text->width(), text->height() + icon->height() + art(10)});
    offer->place(text, {offer->width() / 2, offer->height()}, 2, anchors::kTop);
    offer->place(icon, {offer->width() / 2, 0}, 2, anchors::kBottom);
    button->place(offer, button->center() - artPoint(0, 10), 1);
    return button;
}

}  // namespace

void LuckySpinLayer::buildScenery() {
    bgSprite = place(sweptBackdrop("MainMenu/MainMenuBG.webp"), center());
    houseSprite = place(sweptBackdrop("MainMenu/HouseBG.webp"), {width() / 2, 0}, 0, anchors::kBottom);
    shadeLayer = clearShade();
    addChild(shadeLayer);

    // The panel has the layer's full height, so y = 0 and belowTop refer to the real lower and
    // upper edges of the layer.
    panelSize = {art(693), height()};
    contentNode = place(group(panelSize), center(), 1);
    // Placed by its lower left corner at the panel's origin, so that hubPosition means the same
    // point in the menu as in the content node.
    menu = contentNode->place(Menu::create(), {}, kMenuZ, anchors::kBottomLeft);
}

void LuckySpinLayer::buildHeader() {
    menu->place(MenuItemNormalSprite::create(frameSprite("CommonResource/backHome.png"),
                                             [this] { closeButtonAction(); }),
                {art(35), belowTop(art(65))}, 1);
    contentNode->place(captionSprite("LuckySpinLayer/dailySpine"),
                       {panelSize.width / 2, belowTop(art(155, 178, 216))}, kHeaderZ);
    showGoldSprite();
    showMagicFishSprite();
}

void LuckySpinLayer::buildWheel() {
    // The wheel has to exist before the hub, the pointer and the prizes, which take their places
    // from it.
    wheelNode =
        contentNode->place(panelOn(backdrop(kWheelPicture)), panelSize.center() - artPoint(0, 4), kWheelZ);
    contentNode->place(frameSprite("LuckySpinLayer/spinYellowBG.png"), hubPosition(), kHubZ);
    // Belongs to the content node and not to the wheel, so it stays still while the wheel turns.
    // It sits at the upper rim, the wheel's centre plus half its height.
    contentNode->place(frameSprite("LuckySpinLayer/spinCursor.png"),
                       wheelNode->position() + Vec2{0, wheelNode->height() / 2}, kPointerZ, {0.5f, 0.64f});
    initBonusItems();
}

float LuckySpinLayer::belowTop(float distance) const {
    // Measured below the notch: with a height of 1000, a distance of 65 and a fringe of 30, the
    // result is 905.
    return panelSize.height - distance - MVGameCommon::getiPhoneXFringeHeight();
}

Vec2 LuckySpinLayer::hubPosition() const { return wheelNode->position() + artPoint(1, 1); }

void LuckySpinLayer::showGoldSprite() {
    discard(goldNode);
    goldNode = contentNode->place(GoldCounter::create(profile().getGoldNumber()),
                                  {panelSize.width - art(62), belowTop(art(65))}, kHeaderZ);
}

void LuckySpinLayer::showMagicFishSprite() {
    const CounterLook look{.icon = kWheelFishIcon,
                           .iconScale = art(1.3f),
                           .background = "LuckySpinLayer/goldBG.png",
                           .shift = 8};
    discard(fishNode);
    fishNode = contentNode->place(GoldCounter::create(profile().getPropCountNumber(PropMagicFish), look),
                                  {panelSize.width - art(294), belowTop(art(65))}, kHeaderZ);
}

// Changes the existing counter, so showGoldSprite must have run. It is called once the prize has
// landed, which keeps the old amount in view until then.
void LuckySpinLayer::updateGoldNumbers() { goldNode->setAmount(profile().getGoldNumber()); }

void LuckySpinLayer::updateMagicFishNumbers() {
    fishNode->setAmount(profile().getPropCountNumber(PropMagicFish));
}

void LuckySpinLayer::showSpinButton() {
    // Leaves the cover over the wheel alone, unlike the retry and loading faces; checkRefreshView
    // adds or hides it afterwards. The hub is cleared first because that still touches the old
    // button.
    clearHub();
    discard(spinButton);
    spinButton = menu->place(hubButton(180, [this] { watchVideoButtonAction(); }), hubPosition(), 2);
    // Reported once in the life of the layer, however often the button is rebuilt.
    if (!std::exchange(didLogDisplayVideo, true)) report("Display_Video");
}

void LuckySpinLayer::showRetryButton() {
    clearHub();
    hiddenSpinUnalbleSprite();
    discard(retryButton);
    retryButton = menu->place(hubButton(150, [this] { retryButtonAction(); }), hubPosition(), 2);
}

void LuckySpinLayer::showLoadingSprite() {
    clearHub();
    hiddenSpinUnalbleSprite();
    discard(loadingSprite);
    loadingSprite =
        contentNode->place(frameSprite("LuckySpinLayer/spinItemGrayBg.png"), hubPosition(), kHubZ);
    loadingSprite->place(loadingWord(), loadingSprite->center() - artPoint(0, 10), 1, anchors::kTop);
    Sprite* spinner = loadingSpinner();
    // Raised by half its own height, so that it stands above the word, which hangs from just below
    // the centre.
    loadingSprite->place(spinner, loadingSprite->center() + Vec2{0, spinner->height() / 2}, 1);
}

void LuckySpinLayer::showSpinSprite() {
    // Lets an earlier spin face fade as well, before the next line discards it.
    clearHub();
    discard(spinSprite);
    spinSprite = contentNode->place(frameSprite(kHubFrame), hubPosition(), kHubZ);
}

void LuckySpinLayer::clearHub() {
    hiddenSpinButton();
    hiddenRetryButton();
    hiddenLoadingSprite();
    hiddenSpinSprite();
}

void LuckySpinLayer::hiddenSpinButton() { putAway(spinButton); }

void LuckySpinLayer::hiddenRetryButton() { putAway(retryButton); }

void LuckySpinLayer::hiddenLoadingSprite() { conceal(loadingSprite); }

void LuckySpinLayer::hiddenSpinSprite() {
    // Fades instead of vanishing at once, while the next button already appears above it in the
    // menu.
    if (spinSprite) spinSprite->run(fadeOut(0.3f));
}

void LuckySpinLayer::showSpinUnableSprite() {
    discard(unableNode);
    unableNode = contentNode->place(panelOn(backdrop(kWheelCoverPicture)), wheelNode->position(), kUnableZ);
    // Needs a button made by showSpinButton beforehand, as the pointer is not checked. The cover
    // lies above the menu but is just a picture, so the press is refused here.
    spinButton->setEnabled(false);
}

void LuckySpinLayer::hiddenSpinUnalbleSprite() { conceal(unableNode); }

void LuckySpinLayer::showBottomNormal() {
    renewBottomBar();
    bottomSprite->place(
        captionSprite(hasSpinsLeftToday() ? "LuckySpinLayer/freeSpin" : "LuckySpinLayer/upperLimit"),
        {bottomSprite->width() / 2, art(88)}, 1);
}

void LuckySpinLayer::showBottomForTime() {
    renewBottomBar();
    const float middle = bottomSprite->width() / 2;
    // The Chinese text ends in a full-width colon, which is mostly blank.
    const float shift = MVLanguageHelper::isChinese() ? art(17) : 0;
    bottomSprite->place(captionSprite("LuckySpinLayer/nextFree"), {middle + shift, art(126)}, 1);
    refreshTimesLayer = bottomSprite->place(RefreshTimesLayer::create(), {middle, art(55)}, 1);
    // Comes last, because its first update writes to the fields just placed, or, if the time is
    // over, replaces this whole bar.
    startUpdateWatchVideoTimes();
}

void LuckySpinLayer::renewBottomBar() {
    // The time fields are a child of the bar, so the two are discarded together.
    discard(refreshTimesLayer, bottomSprite);
    bottomSprite = contentNode->place(frameSprite("LuckySpinLayer/bottomBG.png"), {panelSize.width / 2, 0},
                                      kWheelZ, anchors::kBottom);
}
