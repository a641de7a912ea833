/*
 * Leads one panel through star choice, store prompt, feedback list and thanks, rebuilding its page
 * for each step while two buttons stay in place and are only restyled or moved. The number in
 * rateStep carries the state: zero before a star is tapped, the star count afterwards, then the
 * later steps' values. The right-hand button's handler reads it to decide what follows. Each
 * step's builder begins with beginStep, which clears the previous page and makes the one the
 * builder fills. Sheets are loaded at init and released with the backgrounds once the panel is
 * dismissed.
 */
#include "menus/rate/RateUsLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/core/Notifications.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "foundation/resolution/Art.h"
#include "platform/MVGameCommon.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/RateUsLayer/RateUsLayer";
constexpr const char* kTextSheet = "MainMenu/RateUsLayer/GoogleRateLayer";
constexpr const char* kStarBackground = "MainMenu/RateStepOneBg.pvr.ccz";
constexpr const char* kFeedbackBackground = "MainMenu/RateStepTwoBg.pvr.ccz";
constexpr const char* kStoreBackground = "MainMenu/RateStepThreeBg.pvr.ccz";
constexpr const char* kThanksBackground = "MainMenu/RateStepFourBg.pvr.ccz";
constexpr const char* kEmptyStar = "RateUsLayer/star_none.png";
constexpr const char* kEmptyBox = "RateUsLayer/nochoose_icon.png";
constexpr float kSlideTime = 0.5f;

/// What a button's picture lies on.
struct Ground {
    Color color;
    int opacity;
};

/// The colour of the panel's field.
constexpr Ground kPaper{{250, 250, 250}, kOpaque};
constexpr Ground kPressedPaper{{250, 250, 250}, 250};
constexpr Ground kPressed{{128, 128, 128}, 128};
constexpr Ground kClear{kWhite, 0};

// The layer is told to respect its anchor, so that a face can be placed by its centre or its left
// edge like a sprite.
Node* blankFace(Ground ground, Size size) {
    ColorLayer* face = ColorLayer::create(ground.color, ground.opacity, size);
    face->setIgnoresAnchorForPosition(false);
    return face;
}

Node* buttonFace(Ground ground, Size size, const std::string& frame) {
    Node* face = blankFace(ground, size);
    face->place(frameSprite(frame), face->center());
    return face;
}

// The height is the same for all text buttons; only the width follows the language.
Size textButtonSize(float width) { return artSize(width, 80); }

// Replaces the normal and pressed pictures but leaves a disabled picture as it was. The one set in
// the star step therefore stays on the rate button, which by the later steps is already enabled.
void restyleTextButton(MenuItemSprite* item, Ground ground, float width, const char* frame) {
    item->setNormalImage(buttonFace(ground, textButtonSize(width), frame));
    item->setSelectedImage(buttonFace(kPressed, textButtonSize(width), frame));
}

void restyleIconButton(MenuItemSprite* item, Size size, const char* frame) {
    item->setNormalImage(buttonFace(kClear, size, frame));
    item->setSelectedImage(buttonFace(kClear, size, frame));
}

Node* feedTextFace(int row) {
    Node* face = blankFace(kClear, artSize(500, 50));
    face->place(frameSprite(format("GoogleRateLayer/feeditem_%d.png", row)), artPoint(0, 25), 0,
                anchors::kLeft);
    return face;
}

// The empty node only holds the place: whoever makes such a button has to restyle it afterwards to
// give it its pictures.
MVMenuItemSprite* blankButton(MenuItem::Callback callback) {
    return MVMenuItemSprite::createWithNormal(Node::create(), nullptr, std::move(callback));
}

/// A line of text that begins at `x` and `y`, in art pixels.
Sprite* addLine(Node* parent, const char* frame, float x, float y) {
    return parent->place(frameSprite(frame), artPoint(x, y), 0, anchors::kLeft);
}

Action* slideTo(Vec2 position) { return ease(easing::sineIn, moveTo(kSlideTime, position)); }

void slideAway(Sprite* line, std::function<void()> done) {
    line->run(sequence({slideTo({-line->width(), line->y()}), call(std::move(done))}));
}

Menu* addMenu(Node* parent, int z = 0) { return parent->place(Menu::create(), {}, z); }

}  // namespace

bool RateUsLayer::initWithOpener(const std::string& opener) {
    loadResources();
    if (!LayerAlertBase::init()) return false;
    from = opener;

    // The menu lies on the panel and not on a step's page, so both buttons outlive beginStep. They
    // have no pictures until the first step restyles them below.
    Menu* stepMenu = addMenu(bgNode, 1);
    closeItem =
        stepMenu->place(blankButton([this] { googleCloseButtonAction(); }), artPoint(layout.closeX, 83));
    rateItem = stepMenu->place(blankButton([this] { googleRateCallBack(); }), artPoint(588, 83));
    initGoolePlayRateAlert();
    return true;
}

void RateUsLayer::loadResources() {
    loadSheet(kSheet);
    loadSheet(languageSheet(kTextSheet));
}

// The backgrounds are separate textures outside the sheets, so they are removed by name. All four
// are listed whichever way the player went; one run shows three at most: stars, feedback and
// thanks.
void RateUsLayer::unloadResources() {
    unloadSheet(kSheet);
    unloadSheet(languageSheet(kTextSheet));
    for (const char* picture : {kStarBackground, kFeedbackBackground, kStoreBackground, kThanksBackground}) {
        TextureCache::remove(picture);
    }
}

Sprite* RateUsLayer::getBGSprite() { return backdrop(kStarBackground); }

// The art is needed for as long as the panel can be seen, so unloading waits for the end of the
// dismissal.
void RateUsLayer::dismissActionDone() {
    LayerAlertBase::dismissActionDone();
    unloadResources();
}

void RateUsLayer::beginStep(Step step, const char* background) {
    // The texts are named before the clipping node and the page that hold them. The maps keep
    // counted references, so they are emptied as well; otherwise the last step's buttons would
    // outlive their page.
    discard(firstLineSprite, secondLineSprite, thirdLineSprite, titleSprite, clipNode, page);
    setStarSprites({});
    setFeedItemMenus({});
    setFeedSprites({});

    rateStep = step;
    changeBackgroundSprite(background);
    page = bgNode->place(group(visibleSize), visibleSize.center());
}

void RateUsLayer::initGoolePlayRateAlert() {
    beginStep(kNoStarChosen, kStarBackground);
    initStarSprites();

    // The texts slide in and out, and must not be seen beside the panel.
    const float margin = art(6);
    // The visible strip starts one margin in from the left and is two margins narrower than the
    // page, which leaves the same gap on both sides.
    Node* stencil = blankFace(kClear, {page->width() - 2 * margin, page->height()});
    stencil->setAnchor(anchors::kBottomLeft);
    stencil->setX(margin);
    clipNode = page->place(ClippingNode::create(stencil), {}, 0, anchors::kBottomLeft);
    clipNode->setCascadeOpacity(true);

    firstLineSprite =
        addLine(clipNode, "GoogleRateLayer/content_click_1.png", layout.textX, layout.firstLineY);
    secondLineSprite =
        addLine(clipNode, "GoogleRateLayer/content_click_2.png", layout.textX, layout.secondLineY);
    thirdLineSprite = addLine(clipNode, "GoogleRateLayer/content_click_3.png", layout.textX, 196);

    restyleTextButton(closeItem, kPaper, layout.buttonWidth, "GoogleRateLayer/button_close_gray.png");
    restyleTextButton(rateItem, kPaper, layout.buttonWidth, "GoogleRateLayer/button_rate.png");
    rateItem->setDisabledImage(
        buttonFace(kPaper, textButtonSize(layout.buttonWidth), "GoogleRateLayer/button_rate_disable.png"));
    // Disabled until a star is tapped, so that the button cannot reach googleRateCallBack with no
    // star chosen. Its default case would take that for a low rating.
    rateItem->setEnabled(false);
}

// Keys run from 1 while the loop runs from 0: the first star has key 1 and x 110, the fifth has
// key 5 and x 570. The key is also the rating that a tap reports.
void RateUsLayer::initStarSprites() {
    Menu* starMenu = addMenu(page);
    for (int i = 0; i < kStars; ++i) {
        Item* star = Item::createWithNormal(buttonFace(kPaper, artSize(90, 90), kEmptyStar),
                                            buttonFace(kPressedPaper, artSize(90, 90), kEmptyStar),
                                            [this, i] { starMenuCallBack(i + 1); });
        starSprites[i + 1] = starMenu->place(star, artPoint(110 + 115 * i, 286));
    }
}

// The alert is updated before rateStep changes, because it recognises the first tap by the old
// value. With three stars, numbers 1 to 3 turn red and 4 and 5 become empty again, so the player
// may also lower the rating before going on.
void RateUsLayer::starMenuCallBack(int stars) {
    initStarAlert(stars);
    rateStep = stars;
    for (const auto& [number, star] : starSprites) {
        const bool isLit = number <= stars;
        restyleIconButton(star, isLit ? artSize(90, 90) : artSize(80, 80),
                          isLit ? "RateUsLayer/star_red.png" : kEmptyStar);
    }
    rateItem->setEnabled(true);
}

void RateUsLayer::initStarAlert(int stars) {
    if (rateStep == kNoStarChosen) {
        slideAway(firstLineSprite, [this] { removeFirstLineSprite(); });
        slideAway(secondLineSprite, [this] { removeSecondeLineSprite(); });
        slideAway(thirdLineSprite, [this] { removeThirdLineSprite(); });
    }

    const std::string title = format("GoogleRateLayer/title_%d.png", stars);
    // From the second tap on, the title already exists and only its picture changes; it keeps its
    // place and any slide still under way.
    if (titleSprite) {
        titleSprite->setFrameName(title);
        return;
    }
    titleSprite = frameSprite(title);
    // Starts wholly outside the right edge: on a page 600 wide, a title 200 wide is centred at 800
    // with its left edge at 700, then slides to 300.
    clipNode->place(titleSprite, {page->width() + titleSprite->width(), art(458)});
    titleSprite->run(slideTo({page->width() / 2, art(458)}));
}

void RateUsLayer::removeFirstLineSprite() { discard(firstLineSprite); }

void RateUsLayer::removeSecondeLineSprite() { discard(secondLineSprite); }

void RateUsLayer::removeThirdLineSprite() { discard(thirdLineSprite); }

// Reached with five stars only. The two buttons no longer share a row here: the one for rating
// moves up to y 186, and the other, now a cancel button without a field of its own, stays near the
// bottom at 78.
void RateUsLayer::initRateGoogleAlert() {
    beginStep(kStoreStep, kStoreBackground);
    firstLineSprite = addLine(page, "GoogleRateLayer/content_google_1.png", 58, layout.storeFirstLineY);
    secondLineSprite = addLine(page, "GoogleRateLayer/content_google_2.png", 58, layout.storeSecondLineY);
    thirdLineSprite =
        page->place(frameSprite("GoogleRateLayer/content_google_3.png"), {page->width() / 2, art(402)});

    restyleTextButton(closeItem, kClear, layout.storeCancelWidth, "GoogleRateLayer/button_cancle.png");
    closeItem->setPosition(artPoint(layout.storeCancelX, 78));
    restyleTextButton(rateItem, kPaper, layout.storeRateWidth, "GoogleRateLayer/button_rategoogle.png");
    rateItem->setPosition(artPoint(layout.storeRateX, 186));
}

void RateUsLayer::initFeedBackAlert() {
    beginStep(kFeedbackStep, kFeedbackBackground);
    titleSprite = addLine(page, "GoogleRateLayer/title_feed.png", layout.feedTitleX, 718);

    Menu* rowMenu = addMenu(page);
    for (int row = 1; row <= kFeedRows; ++row) {
        // The box and the text beside it are two buttons with the same action, so a tap on either
        // flips the row.
        const auto toggle = [this, row] { feedMenuCallBack(row); };
        // Rows go downwards in steps of 92: row 1 lies at 626 and row 6 at 166.
        const float y = art(626 - 92 * (row - 1));
        feedItemMenus[row] = rowMenu->place(blankButton(toggle), {art(79), y});
        restyleIconButton(feedItemMenus[row], artSize(layout.checkBoxWidth, 70), kEmptyBox);
        feedSprites[row] = rowMenu->place(Item::createWithNormal(feedTextFace(row), nullptr, toggle),
                                          {art(130), y}, 0, anchors::kLeft);
    }

    restyleTextButton(closeItem, kClear, layout.feedButtonWidth, "GoogleRateLayer/button_cancle.png");
    closeItem->setPosition(artPoint(layout.feedCancelX, 83));
    restyleTextButton(rateItem, kPaper, layout.feedButtonWidth, "GoogleRateLayer/button_submit.png");
    rateItem->setPosition(artPoint(layout.submitX, 83));
}

// Rows count from 1 and the array from 0, so row 6 uses entry 5. The reference makes the flip land
// in the array itself.
void RateUsLayer::feedMenuCallBack(int row) {
    bool& isChosen = feedChoices[row - 1];
    isChosen = !isChosen;
    restyleIconButton(feedItemMenus.at(row), artSize(70, 70),
                      isChosen ? "RateUsLayer/choose_icon.png" : kEmptyBox);
}

void RateUsLayer::initThanksAlert() {
    beginStep(kThanksStep, kThanksBackground);
    titleSprite = page->place(frameSprite("GoogleRateLayer/feedback.png"), {page->width() / 2, art(238)});

    // Hidden and disabled together, which leaves the Done button as the only one of the two. That
    // button keeps the position the feedback step gave it.
    closeItem->setEnabled(false);
    closeItem->setVisible(false);
    restyleTextButton(rateItem, kClear, layout.doneWidth, "GoogleRateLayer/button_done.png");
}

void RateUsLayer::googleRateCallBack() {
    switch (rateStep) {
        case kAllStarsChosen: initRateGoogleAlert(); break;
        case kStoreStep: rateUsButtonAction(); break;
        case kFeedbackStep:
            // Submitting counts as having rated at once, before the thanks appear.
            didRateUsAction();
            initThanksAlert();
            break;
        case kThanksStep:
            didRateUsAction();
            dismiss(false);
            break;
        // One to four stars end up here, since rateStep still holds the star count until the
        // feedback step overwrites it.
        default: initFeedBackAlert();
    }
}

void RateUsLayer::rateUsButtonAction() {
    playSound(EffectButton);
    MVGameCommon::openRateUrl();
    // Set before didRateUsAction posts its notification, so that an observer already finds both
    // flags in place. Opening the page is what counts; whether the player rates there is not
    // checked.
    appInfo().setDidRateFiveStar(true);
    didRateUsAction();
    dismiss(false);
}

void RateUsLayer::didRateUsAction() {
    appInfo().setDidRate(true);
    Notifications::post(NotificationDidRateUs);
}

// Leaves without marking the app as rated and without posting the notification.
void RateUsLayer::googleCloseButtonAction() {
    playSound(EffectButton);
    dismiss(false);
}

void RateUsLayer::closeButtonAction() {
    playSound(EffectButton);
    dismiss(true);
}
