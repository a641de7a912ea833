/*
 * Shows a panel that recommends another game and opens its store page. The panel drops in from
 * above the window while a shade darkens what lies behind, and leaves the same way. Two flags,
 * isShowing and isDismissing, cover the two slides; while either is set, further calls to show or
 * dismiss are ignored. The layer is locked when a slide begins and unlocked only once it has
 * arrived.
 */
#include "menus/promo/GameAdsLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "menus/main/MenuFaces.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "GameAdsLayer/GameAdsLayer";
constexpr const char* kPicture = "GameAdsLayer/GameAdsLayerBG.pvr.ccz";
// About 70% of full opacity, which is 255.
constexpr int kShadeOpacity = 178;
constexpr float kSlideTime = 0.45f;
constexpr float kDownloadStagger = 15;

MVAdHelper& promotion() { return *DataSource::sharedDataSource()->getGameAdsHelper(); }

}  // namespace

bool GameAdsLayer::init() {
    // Must come first, as the frames below are taken from this sheet.
    loadResources();
    gameID = promotion().getCurAdsGameID();
    // Makes the layer's position refer to its anchor point, which showInNode relies on when it
    // places the layer at the window's centre.
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    shade = clearShade();
    addChild(shade, 0);
    // Unlike the other panels' pictures this one is stored at its full size.
    Sprite* picture = backdrop(kPicture);
    // On small art a picture 640 wide is shown 400 wide.
    picture->setScale(hasSmallArt() ? 0.625f : 1);
    content = place(panelOn(picture), center(), 1);
    const auto [width, top] = content->contentSize();

    Sprite* logo = frameSprite("GameAdsLayer/logo_Velloran.png");
    // The logo straddles the panel's upper edge: if it is 100 high, its centre is 2 below the edge
    // and 48 of it stands above.
    content->place(logo, {width / 2, top - 0.02f * logo->height()}, 1);
    content->place(captionSprite("GameAdsLayer/developer"), {width / 2, top - art(133)}, 1);

    // Placed at the panel's lower left corner, so the buttons can use the same `width` and `top`
    // as the pictures.
    menu = content->place(Menu::create(), {}, 2, anchors::kBottomLeft);
    menu->place(MenuItemNormalSprite::create(frameSprite("CommonResource/closeBtn.png"),
                                             [this] { closeItemAction(); }),
                {width - art(30), top - art(30)});
    menu->place(MenuItemNormalSprite::create(
                    buttonSprite(), [this] { downloadItemAction(); }, kDownloadStagger),
                {width / 2, top - art(774)});
    return true;
}

void GameAdsLayer::loadResources() { loadSheet(kSheet); }

void GameAdsLayer::unloadResources() {
    unloadSheet(kSheet);
    // The background is a file of its own, so unloading the sheet does not free it.
    TextureCache::remove(kPicture);
}

Node* GameAdsLayer::buttonSprite() {
    return stacked(frameSprite("GameAdsLayer/downloadBtn.png"), captionSprite("GameAdsLayer/download"),
                   artPoint(0, 2));
}

// Just out of sight: in a window 800 high, a panel 600 high has its centre at 1100 and its lower
// edge at 800. Both slides use this point.
Vec2 GameAdsLayer::positionAboveWindow() const { return {width() / 2, height() + content->height() / 2}; }

void GameAdsLayer::showInNode(Node* parent, int zOrder) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    // The window's centre is converted because the parent may itself be moved.
    parent->place(this, parent->toLocal(windowSize().center()), zOrder);

    // The panel rests somewhat below the centre of the window.
    const Vec2 rest = center() - Vec2{0, art(65, 20, 20)};
    shade->run(fadeTo(kSlideTime, kShadeOpacity));
    content->setPosition(positionAboveWindow());
    content->run(sequence(
        {ease(easing::exponentialOut, moveTo(kSlideTime, rest)), call([this] { showActionDone(); })}));
}

void GameAdsLayer::showActionDone() {
    // The shade and the panel run separate actions, so the final opacity is set outright in case
    // the fade has not quite ended.
    shade->setOpacity(kShadeOpacity);
    layerUnlock();
    isShowing = false;
}

void GameAdsLayer::dismiss() {
    // A close pressed during a slide is dropped, not kept for later.
    if (isShowing || isDismissing) return;
    isDismissing = true;
    layerIsLock();

    shade->run(fadeOut(kSlideTime));
    content->run(sequence({ease(easing::exponentialIn, moveTo(kSlideTime, positionAboveWindow())),
                           call([this] { dismissActionDone(); })}));
}

void GameAdsLayer::dismissActionDone() {
    content->setOpacity(0);
    isDismissing = false;
    // Comes last, since removal may destroy this layer and its members must not be touched
    // afterwards.
    removeFromParent();
}

void GameAdsLayer::closeItemAction() {
    playSound(EffectButton);
    dismiss();
}

void GameAdsLayer::downloadItemAction() {
    playSound(EffectButton);
    // The result of opening the store is not looked at: the notification is posted and the panel
    // closes in any case.
    promotion().openStoreForRecommendGame();
    Notifications::post(NotificationDidGoToInstallGame);
    dismiss();
}
