/*
 * Builds what the main menu shows and moves it in, out and around the banner. The add methods
 * create the nodes, many of them transparent or beyond the edges; showAllItems then brings them in
 * and dismissItems fades them out. Heights that depend on the banner come from the small functions
 * at the top, so building the menu and followBanner use the same sums. The mystery-box button has
 * two forms, each built on first need, which is why the lists of nodes may hold nulls.
 */
#include "audio/GameSound.h"
#include "menus/main/MainMenuLayer.h"

#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "foundation/resolution/MVResolutionHelper.h"
#include "foundation/util/MVRandomHelper.h"
#include "menus/main/MenuFaces.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/MVAdController.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

// Separate tags let dismissItems stop a fade without stopping a move, and followBanner stop a move
// without stopping a fade.
enum ActionTag { kFadeInTag = 1, kBannerMoveTag };

constexpr float kLeaveTime = 0.5f;
constexpr float kBannerMoveTime = 0.5f;
constexpr Color kScoreRed{255, 0, 0};

// Heights that depend on the banner. The counters clear it; the rest shares the remaining room.

float notch() { return MVGameCommon::getiPhoneXFringeHeight(); }
// Takes off the whole banner, where middleY takes off half: a banner 100 high lowers the counters
// by 100 and the logo and large buttons by 50.
float counterY(float down) { return windowSize().height - down - bannerHeight() - notch(); }
float middleY(float down) { return windowSize().height - down - bannerHeight() / 2; }

float highScoreY() { return counterY(art(16)); }
float goldY() { return counterY(art(46)); }
float moonY() { return middleY(art(120)); }
float logoY() { return middleY(art(300, 300, 360)) - notch(); }
float newGameY() { return middleY(art(585, 615, 738)); }
float continueY() { return middleY(art(739, 769, 895)); }
// Taken from the function that the guides also use, so a guide's copy lies exactly over the real
// button.
float myRecordY() { return recordsButtonPoint().y; }

Sprite* fullWidthPicture(const char* file) {
    Sprite* picture = sweptBackdrop(file);
    picture->setScale(MVResolutionHelper::getBackgroundContentScale());
    return picture;
}

/// Where the score begins, after its title.
float scoreX(const Node& title) { return title.x() + title.width() + 4; }

/// Shows one form of the mystery-box button in place of the other, which may not have been built.
void swapIn(Node* shown, Node* hidden, bool atOnce) {
    shown->setVisible(true);
    // When not shown at once, the button stays transparent until showAllItems fades it in.
    shown->setOpacity(atOnce ? kOpaque : 0);
    if (hidden) hidden->setVisible(false);
}

}  // namespace

void MainMenuLayer::addScenery() {
    place(fullWidthPicture("MainMenu/MainMenuBG.webp"), center(), kSkyZ);
    mainLight = place(backdrop(kMainLightPicture), {width() / 2, 0}, kSkyZ);
    mainLight->setScale(hasSmallArt() ? 2.7f : art(6.6f));
    // One turn in 40 seconds, which is 9 degrees a second.
    mainLight->run(forever(rotateBy(40, 360)));

    star1 = place(frameSprite("MainMenu/Star1.png"), {art(37), art(1079, 1079, 1295)}, kSceneryZ);
    star2 = place(frameSprite("MainMenu/Star2.png"), artPoint(156, 1042), kSceneryZ);
    star3 = place(frameSprite("MainMenu/Star3.png"), {0, art(720, 720, 864)}, kSceneryZ, anchors::kLeft);
    // Transparent until showAllItems fades them in.
    for (Sprite* star : {star1, star2, star3}) star->setOpacity(0);

    // These two wait beyond the edges.
    moon = frameSprite("MainMenu/Moon.png");
    // The moon's lower edge touches the top of the window. Its x is already final, so showAllItems
    // only has to lower it.
    place(moon, {width() - moon->width() / 2, height() + moon->height() / 2}, kSceneryZ);
    house = fullWidthPicture("MainMenu/HouseBG.webp");
    // Anchored by its bottom edge: a house 500 high stands at -855, so its top is 355 below the
    // window, and lower still by the notch.
    place(house, {width() / 2, -1.71f * house->height() - notch()}, kSceneryZ, anchors::kBottom);

    logo = place(frameSprite("MainMenu/Logo.png"), {width() / 2, logoY()}, kTitleZ);
}

void MainMenuLayer::addHighScoreBoard() {
    highScoreBoard = place(frameSprite("MainMenu/MainHighScoreBG.png"), {art(4), highScoreY()}, kTitleZ,
                           anchors::kTopLeft);
    const float middle = highScoreBoard->height() / 2;
    highScoreTitle =
        highScoreBoard->place(liveCaption("MainMenu/MainHighScore"), {4, middle}, 0, anchors::kLeft);

    highScoreLabel = MVLabelSpriteFrame::create(std::to_string(profile().getHighScore()), "ScoreNumber/highS",
                                                "Game/ScoreNumber.pvr.ccz");
    highScoreLabel->setScale(art(2));
    highScoreLabel->setColor(kScoreRed);
    // With the title at 4 and 100 wide, the score starts at 108. It has to be placed after the
    // title, whose width it needs.
    highScoreBoard->place(highScoreLabel, {scoreX(*highScoreTitle), middle - art(2)}, 0, anchors::kLeft);
}

void MainMenuLayer::addLargeButtons() {
    const auto add = [this](Node* face, Node* greyFace, MenuItem::Callback action, float y) {
        return menu->place(MenuItemNormalSprite::create(face, greyFace, std::move(action)), {width() / 2, y});
    };
    // This one has no grey face, since it is not disabled here as the other two may be.
    newGameItem = add(
        historyButtonNode({"MainMenu/NewGame", "MainMenu/btnArrow_new.png", 28}), nullptr,
        [this] { newGameAction(); }, newGameY());
    continueItem = add(
        historyButtonNode({"MainMenu/Continue", "MainMenu/btnArrow.png", 30}),
        buttonDisableNode({"MainMenu/ContinueDisable", "MainMenu/btnArrow_gray.png", 43}),
        [this] { continueGameAction(); }, continueY());
    myRecordItem = add(
        historyButtonNode(kRecordsButtonLook),
        buttonDisableNode({"MainMenu/myRecord_gray", "MainMenu/capIcon_gray.png", 30}),
        [this] { historyRecordAction(); }, myRecordY());

    // Without an unfinished game or any records, the button stays in its place but is disabled and
    // has its grey face for that.
    continueItem->setEnabled(hasUnfinishedGame());
    myRecordItem->setEnabled(hasRecords());
}

void MainMenuLayer::addSmallButtons() {
    goldItem = MenuItemNormalSprite::create(storeNode(), [this] { storeItemAction(); });
    menu->place(goldItem, {width() - art(95), goldY()}, 1);
    // Kept so that goldNumDidChanged can rewrite the number without rebuilding the button.
    goldLabel = addStoreNumber(goldItem, profile().getGoldNumber());

    Node* cog = stacked(frameSprite("MainMenu/settingBg.png"), frameSprite("MainMenu/settingIcon.png"));
    settingItem = MenuItemNormalSprite::create(cog, [this] { settingButtonAction(); });
    menu->place(settingItem, artPoint(77, 62), 1);

    showBottomStorItem();

    luckySpinItem = MenuItemNormalSprite::create(luckySpinNode(), [this] { luckySpinButtonAction(); });
    menu->place(luckySpinItem, luckySpinButtonPoint(), 1);
    addLuckyWheel(luckySpinItem);
}

void MainMenuLayer::showBottomStorItem() {
    // Replaces an earlier button, so this may be called again.
    discard(storeItem);
    storeItem =
        MenuItemNormalSprite::create(frameSprite("MainMenu/storButton.png"), [this] { storeItemAction(); });
    menu->place(storeItem, artPoint(211, 64), 1);
    // The caller decides how it appears: at start-up showAllItems fades it in, while
    // rateUsLayerDidRate makes it opaque itself, because that fade is not run again.
    storeItem->setOpacity(0);
}

void MainMenuLayer::showMysteryBox(bool atOnce) {
    // Built once and kept. Later calls only swap the two forms.
    if (!mysteryBoxItem) {
        mysteryBoxItem =
            menu->place(mysteryBoxButton([this] { mysteryBoxButtonAction(); }), mysteryBoxButtonPoint());
    }
    swapIn(mysteryBoxItem, mysteryBoxLockItem, atOnce);
}

void MainMenuLayer::showMysteryBoxLock(bool atOnce) {
    if (!mysteryBoxLockItem) {
        // The goal is drawn into the face when the button is built. A new number needs a new
        // button, so the old one must be discarded first.
        mysteryBoxLockItem = MenuItemNormalSprite::create(mysteryBoxLockNode(profile().getMysteryBoxGoal()),
                                                          [this] { mysteryBoxLockButtonAction(); });
        menu->place(mysteryBoxLockItem, mysteryBoxButtonPoint());
    }
    swapIn(mysteryBoxLockItem, mysteryBoxItem, atOnce);
}

void MainMenuLayer::showVideoNotificationSprite() {
    // The mark is a child of the lucky-spin button, so addSmallButtons must have run. It is made
    // once and sits at 80% of the button's width and 70% of its height.
    if (!videoRedPoint) {
        videoRedPoint = luckySpinItem->place(frameSprite("MainMenu/luckySpinRedPoint.png"),
                                             luckySpinItem->contentSize().at({0.8f, 0.7f}), 2);
    }
    videoRedPoint->setVisible(true);
}

// Sends one cloud across and then starts over with a new one. `cloud` must be one of the menu's
// own members, not a local variable: the last step of the sequence uses the reference long after
// this call has returned.
void MainMenuLayer::showCloud(Sprite*& cloud) {
    discard(cloud);

    cloud = frameSprite("CommonResource/Cloud.png");
    cloud->setVisible(false);
    cloud->setScale(MVRandomHelper::randomFloatBetween(0.5f, 1));
    // A random height within the top 300 art pixels, lowered by half the banner.
    const float y = middleY(art(300) * MVRandomHelper::random0_1());
    place(cloud, {-cloud->width(), y}, kSceneryZ);

    const float wait = MVRandomHelper::randomFloat(10);
    const float crossing = MVRandomHelper::randomFloatBetween(20, 40);
    // The cloud stays hidden during its wait. In a window 640 wide, a cloud 200 wide travels from
    // -200 to 840, so it is wholly outside at both ends.
    cloud->run(sequence({delay(wait), show(), moveTo(crossing, {width() + cloud->width(), y}),
                         call([this, &cloud] { showCloud(cloud); })}));
}

std::vector<Node*> MainMenuLayer::foreground() const {
    // The two forms of the mystery box may be null, so callers must test each entry.
    return {logo,      highScoreBoard, goldItem,           newGameItem, continueItem,  myRecordItem,
            storeItem, mysteryBoxItem, mysteryBoxLockItem, settingItem, luckySpinItem, mainLight};
}

void MainMenuLayer::showAllItems() {
    isShowingItems = true;
    moon->stopAllActions();
    // Tagged as a banner move, so a banner that changes during the descent replaces this move
    // instead of competing with it.
    moon->run(moveTo(1, {moon->x(), moonY()}), kBannerMoveTag);
    for (Sprite* star : {star1, star2, star3}) star->run(fadeIn(1), kFadeInTag);
    house->run(sequence({delay(0.5f), ease(easing::exponentialOut, moveTo(1, {width() / 2, -art(4)}))}));
    for (Node* item : foreground()) {
        // The moon and stars start at once, the house after half a second, and these after one
        // second, so all is in view after two. A hidden form of the mystery box is faded in as
        // well but remains invisible.
        if (item) item->run(sequence({delay(1), fadeIn(1)}), kFadeInTag);
    }
}

float MainMenuLayer::dismissItems() {
    // Sets the flag and reads its old value in one step. A second call starts no new fade and
    // returns 0; the first returns the time the fade takes.
    if (std::exchange(isLeaving, true)) return 0;

    std::vector<Node*> items = foreground();
    items.insert(items.end(), {moon, house, star1, star2, star3, cloud1, cloud2, cloud3});
    for (Node* item : items) {
        if (!item) continue;
        // A pending fade-in would work against the fade-out. If the player leaves 0.6 s after the
        // items began to show, the fade-in would start at 1 s, while the fade-out runs until 1.1
        // s.
        item->stopAction(kFadeInTag);
        item->run(fadeOut(kLeaveTime));
    }
    return kLeaveTime;
}

// Moves whatever depends on the banner to the heights that hold now. The bottom row is left out
// because its positions do not depend on the banner.
void MainMenuLayer::followBanner() {
    const auto glide = [](Node* node, Vec2 position) {
        // Stops a glide still under way, so the newest target wins when the banner changes twice
        // in quick succession.
        node->stopAction(kBannerMoveTag);
        node->run(moveTo(kBannerMoveTime, position), kBannerMoveTag);
    };
    glide(highScoreBoard, {4, highScoreY()});
    glide(goldItem, {goldItem->x(), goldY()});
    glide(moon, {moon->x(), moonY() - notch()});
    glide(logo, {logo->x(), logoY()});
    glide(newGameItem, {newGameItem->x(), newGameY()});
    glide(continueItem, {continueItem->x(), continueY()});
    glide(myRecordItem, {myRecordItem->x(), myRecordY()});
    adjustDialogsToBanner();
}

void MainMenuLayer::goldNumDidChanged() { goldLabel->setString(std::to_string(profile().getGoldNumber())); }

void MainMenuLayer::rateUsLayerDidRate() {
    showBottomStorItem();
    storeItem->setOpacity(kOpaque);
}

void MainMenuLayer::languageLayerDidDismiss() {
    // The title's width depends on the language, so the score is set beside it again.
    highScoreLabel->setX(scoreX(*highScoreTitle));

    // The lock's number stands elsewhere in each language, so the whole face is made anew.
    if (!mysteryBoxLockItem) return;
    // Must be read before the button is discarded. If the lock was hidden nothing is rebuilt now;
    // showMysteryBoxLock makes it in the new language when it is next needed.
    const bool wasShown = mysteryBoxLockItem->isVisible();
    discard(mysteryBoxLockItem);
    if (wasShown) showMysteryBoxLock(true);
}
