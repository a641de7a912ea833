/*
 * Shows a guide over a parent node, with shade, tip board, pointing hand and a working copy of the
 * target, all laid out from the Plan of the current guide type. showInNode() darkens the screen
 * first and then enables the menu, whereas the gift box slides in over a bright screen and brings
 * shade, tip and hand after it. Taps on a copy go to the delegate, and dismiss() fades everything
 * out before the layer removes itself. isShowing and isDismissing keep entrance and exit from
 * overlapping.
 */
#include "menus/guide/GuideLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "effects/GameAnimationHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/resolution/Art.h"
#include "menus/main/MenuFaces.h"
#include "menus/records/RecordArt.h"
#include "menus/records/RecordCellNode.h"
#include "platform/ads/MVAdController.h"
#include "platform/analytics/MVFirebaseHelper.h"
#include "ui/kit/Pieces.h"
#include "ui/kit/TipBoard.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr int kZOrder = 500;
constexpr int kHandZ = 10;
constexpr int kShadeOpacity = 190;
constexpr float kFadeTime = 0.2f;
// Lets adjustItemPosition() stop an earlier banner move alone, without ending a fade that runs on
// the same node.
constexpr int kBannerMoveTag = 1;

/// How one guide is laid out, in design units. Its content is a column with the copy at one end and the
/// tip board at the other.
struct Plan {
    float height;
    Vec2 anchor;
    // Where the anchor lies, measured up from the bottom of the window.
    float y;
    /// The edge of the content that the board lies on.
    Vec2 boardEdge;
    const char* tip;
    const char* cat;
    /// From the content's top left, downwards.
    Vec2 fingertip;
    // The hand turns about its top left anchor, which is placed on the fingertip, so the angle
    // does not move the point it shows.
    float handAngle = 0;
};

std::optional<Plan> planFor(GuideType type) {
    using namespace anchors;
    const float top = windowSize().height;
    const float bottomRowHeight = art(568, 568, 682);
    switch (type) {
        case GuideRecordsButton:
            // Only half of the banner's height is taken off because this content is placed by its
            // centre: a banner 100 high lowers it by 50. The gift box hangs from its top edge and
            // goes down by the full height.
            return Plan{art(580),
                        kCenter,
                        top - art(790, 790, 876) - bannerHeight() / 2,
                        kTop,
                        "GuideLayerText/historyMainMenu.png",
                        kThinkingCat,
                        {art(433), art(410, 450, 450)}};
        case GuideFirstRecord:
            return Plan{art(528),
                        kTop,
                        top / 2 + art(252),
                        kBottom,
                        "GuideLayerText/historySelf.png",
                        kThinkingCat,
                        artPoint(483, 70)};
        case GuideLuckySpin:
            return Plan{bottomRowHeight,
                        kBottom,
                        0,
                        kTop,
                        "GuideLayerText/tryLuckySpin.png",
                        kWavingCat,
                        {art(283), art(480, 480, 584)},
                        -110};
        case GuideGiftBox:
            return Plan{art(475),
                        kTop,
                        top - art(172, 172, 218) - bannerHeight(),
                        kBottom,
                        "GuideLayerText/tryGiftBox.png",
                        kWavingCat,
                        artPoint(8, 60)};
        case GuideMysteryBox:
            return Plan{bottomRowHeight,
                        kBottom,
                        0,
                        kTop,
                        "GuideLayerText/mysteryBox.png",
                        kThinkingCat,
                        {art(544), art(485, 485, 600)},
                        -110};
        // A type without a plan gets no content; each caller checks for this and returns early.
        default: return std::nullopt;
    }
}

}  // namespace

bool GuideLayer::initWithType(GuideType type) {
    // Set before anything else, since loadResources() and addContent() both choose by it.
    currentGuideType = type;
    loadResources();
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    shadeLayer = place(clearShade(), {}, 0, anchors::kBottomLeft);
    contentNode = group({});
    addChild(contentNode);
    // The menu lies inside the content at its bottom left, so the copies move along with the board
    // and the hand, and a point of the content is also a point of the menu.
    menu = contentNode->place(Menu::create(), {}, 1, anchors::kBottomLeft);
    addContent();
    return true;
}

// Besides the guide's own sheets, loads the pictures that the copy of the target is drawn from.
void GuideLayer::loadResources() const {
    loadGuideSheets();
    switch (currentGuideType) {
        case GuideRecordsButton:
        case GuideLuckySpin: loadSheet(kMainMenuSheet); break;
        case GuideFirstRecord: loadSheet(kRecordsSheet); break;
        case GuideGiftBox: loadSheet("Game/VideoGiftLayer"); break;
        case GuideMysteryBox:
            GameAnimationHelper::sharedInstance()->loadArmatureFileInfo(ArmatureMysteryBox);
            break;
        default: break;
    }
}

void GuideLayer::unloadResources() { unloadGuideSheets(); }

void GuideLayer::addContent() {
    const auto plan = planFor(currentGuideType);
    if (!plan) return;
    contentNode->setContentSize({art(636), plan->height});
    contentNode->setAnchor(plan->anchor);
    contentNode->setPosition({width() / 2, plan->y});
    // The gift box slides in alone and the rest follows it.
    if (currentGuideType == GuideGiftBox) return;

    showTipsBackground();
    if (currentGuideType == GuideRecordsButton) showRecordsButton();
    if (currentGuideType == GuideLuckySpin) showLuckySpinButton();
    if (currentGuideType == GuideMysteryBox) showMysteryBoxButton();
    fingerSpritePart();
}

void GuideLayer::showTipsBackground() {
    const auto plan = planFor(currentGuideType);
    if (!plan) return;
    // The same edge serves as the point in the content and as the board's anchor, which makes the
    // two edges meet: with kTop the middle of the board's top lies on the middle of the content's
    // top.
    contentNode->place(tipBoard(plan->tip, plan->cat), contentNode->contentSize().at(plan->boardEdge), 1,
                       plan->boardEdge);
}

void GuideLayer::fingerSpritePart() {
    const auto plan = planFor(currentGuideType);
    if (!plan) return;
    // The old hand goes first, so that a repeated call does not leave two.
    discard(handSprite);
    // The plan counts downwards but nodes count upwards, hence the subtraction: a fingertip 60
    // below the top of content 475 high lies at y 415.
    handSprite = contentNode->place(pointingHand(), {plan->fingertip.x, plan->height - plan->fingertip.y},
                                    kHandZ, anchors::kTopLeft);
    handSprite->setRotation(plan->handAngle);
}

// Subtracting the position gives the offset from the content's anchor, and adding the anchor's own
// place in the content gives the offset from its bottom left. With content 636 wide, centred at x
// 320, window x 100 becomes 100 - 320 + 318 = 98. This holds only while the content is neither
// scaled nor rotated.
Vec2 GuideLayer::inContent(Vec2 inWindow) const {
    // The guide covers its owner, which covers the window.
    return inWindow - contentNode->position() + contentNode->contentSize().at(contentNode->anchor());
}

void GuideLayer::showRecordsButton() {
    auto* copy = MenuItemSprite::create(historyButtonNode(kRecordsButtonLook),
                                        historyButtonNode(kRecordsButtonLook, true), nullptr,
                                        [this] { historyRecordAction(); });
    menu->place(copy, inContent(recordsButtonPoint()), 1);
}

// The owner calls this after creating the guide, as the row needs its data. Other guide types and
// an empty list are ignored. The row takes the top of the content, opposite the tip board at the
// bottom.
void GuideLayer::historyRecordCellNode(const std::vector<RefPtr<MVGameData>>& records) {
    if (currentGuideType != GuideFirstRecord || records.empty()) return;
    auto* row = RecordCellNode::create(
        records.front(), 0, [this](int) { historyRecordAction(); }, true);
    contentNode->place(row, contentNode->contentSize().at(anchors::kTop), 1, anchors::kTop);
}

void GuideLayer::showLuckySpinButton() {
    discard(luckySpinCopy);
    luckySpinCopy = MenuItemSprite::create(luckySpinNode(), dimmed(luckySpinNode()), nullptr,
                                           [this] { luckySpinButtonAction(); });
    menu->place(luckySpinCopy, inContent(luckySpinButtonPoint()), 1);
    addLuckyWheel(luckySpinCopy);
}

void GuideLayer::showMysteryBoxButton() {
    menu->place(mysteryBoxButton([this] { mysteryBoxButtonAction(); }), inContent(mysteryBoxButtonPoint()));
}

void GuideLayer::showGiftBoxButton() {
    // showActionDone() has just enabled the menu; it is turned off again so that the box cannot be
    // tapped while it slides.
    menu->setEnabled(false);
    giftBoxCopy = MenuItemSprite::create(frameSprite("Game/giftBox.png"), nullptr, nullptr,
                                         [this] { giftBoxButtonAction(); });
    const Size box = giftBoxCopy->contentSize();
    giftBoxCopy->place(frameSprite("Game/giftBoxPoint.png"), {box.width - art(10), box.height - art(20)}, 1);

    const float y = contentNode->height() - box.height / 2;
    menu->place(giftBoxCopy, {-box.width, y}, 1);
    giftBoxCopy->run(sequence({moveTo(0.5f, {art(8), y}), call([this] { showGiftBoxActionDone(); })}));
}

void GuideLayer::showGiftBoxActionDone() {
    // isShowing is already false during the slide, so dismiss() may have begun meanwhile. Going on
    // would darken the shade against its fade-out and enable the menu again.
    if (isDismissing) return;
    shadeLayer->run(fadeTo(kFadeTime, kShadeOpacity));
    showTipsBackground();
    fingerSpritePart();
    menu->setEnabled(true);
    // One round of the rocking takes 0.8 + 0.8 + 0.1 = 1.7 seconds and repeats until the box goes.
    giftBoxCopy->run(forever(sequence({rotateTo(0.8f, 10), rotateTo(0.8f, -10), delay(0.1f)})));
    MVFirebaseHelper::firebaseSelectContentEvents("GiftBox", "Display");
}

bool GuideLayer::joinParent(Node* parent) {
    // The parent check catches a guide that is fully shown, when neither flag is set any more.
    if (isShowing || isDismissing || this->parent()) return false;
    setTag(kTag);
    parent->place(this, {}, kZOrder, anchors::kBottomLeft);
    return true;
}

void GuideLayer::showInNode(Node* parent) {
    if (!joinParent(parent)) return;
    isShowing = true;
    // Taps are held off until the shade has finished; the timer below lasts as long as the fade
    // and ends in showActionDone().
    menu->setEnabled(false);
    shadeLayer->run(fadeTo(kFadeTime, kShadeOpacity));
    after(kFadeTime, [this] { showActionDone(); });
}

void GuideLayer::showInNodeForGiftBox(Node* parent) {
    // There is no fade to wait for, so isShowing is never raised here and the box starts its slide
    // at once.
    if (joinParent(parent)) showActionDone();
}

void GuideLayer::showActionDone() {
    isShowing = false;
    menu->setEnabled(true);
    if (currentGuideType == GuideGiftBox) showGiftBoxButton();
}

void GuideLayer::dismiss() {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    menu->setEnabled(false);

    // The first-record guide vanishes without a fade; the others take 0.2 seconds.
    const float time = currentGuideType == GuideFirstRecord ? 0 : kFadeTime;
    // A fade-in may still be running on the shade after the gift box has arrived, and would work
    // against the fade-out.
    shadeLayer->stopAllActions();
    shadeLayer->run(fadeOut(time));
    contentNode->run(fadeOut(time));
    after(time, [this] { didDismissDone(); });
}

void GuideLayer::didDismissDone() {
    delegate = nullptr;
    isDismissing = false;
    unloadResources();
    // Comes last, because the parent may hold the only reference and the layer may be gone
    // afterwards.
    removeFromParent();
}

// Runs when the banner comes or goes. The plan is worked out afresh because its y can depend on
// the banner's height; guides that stand on the bottom edge keep their y of 0.
void GuideLayer::adjustItemPosition() {
    const auto plan = planFor(currentGuideType);
    if (!plan) return;
    contentNode->stopAction(kBannerMoveTag);
    contentNode->run(moveTo(0.5f, {contentNode->x(), plan->y}), kBannerMoveTag);
}

// Serves both the records button and the copied first row. No click sounds here, unlike in the
// other three actions.
void GuideLayer::historyRecordAction() {
    if (delegate) delegate->guideLayer_HistoryRecordItemAction();
}

void GuideLayer::luckySpinButtonAction() {
    playSound(EffectButton);
    if (delegate) delegate->guideLayer_LuckySpinItemAction();
}

void GuideLayer::giftBoxButtonAction() {
    playSound(EffectButton);
    if (delegate) delegate->guideLayer_GiftBoxItemAction();
}

void GuideLayer::mysteryBoxButtonAction() {
    playSound(EffectButton);
    // Noted at the tap, before the delegate acts, so that the main menu's dueGuide() does not pick
    // this guide again.
    profile().setDidGuideMysteryBox(true);
    if (delegate) delegate->guideLayer_MysteryBoxItemAction();
}
