/*
 * Builds a confirmation panel over a shade, lets it grow in when the layer enters the stage, and
 * either reports the accepted row to the delegate or shrinks away. Whether the offer is free is
 * read from the profile once, during init, and decides both the button's look and what a dismissal
 * records. Two flags mark the running entrance and exit, and closing is ignored while either is
 * set.
 */
#include "menus/records/ChallengeTipsLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "menus/records/RecordArt.h"
#include "ui/kit/GoldCounter.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

/// The "free" badge and the price's digits are those of the continue alert.
constexpr const char* kAlertSheet = "Game/AlertLayer";
constexpr int kShadeOpacity = 178;
constexpr float kEntranceTime = 0.4f;
constexpr float kExitTime = 0.3f;
constexpr float kSmallestScale = 0.01f;

void addFreeBadge(Node* face) {
    Sprite* badge = frameSprite("AlertLayer/freeBg.png");
    badge->place(captionSprite("AlertLayer/free"), badge->center(), 1, {0.38f, 0.5f});
    face->place(badge, {face->width() - badge->width() / 2, face->height() / 2}, 1, {0.5f, 0.45f});
}

// The coin ends 76 from the right edge and the digits begin 86 from it, so they overlap by 10; the
// higher z order keeps the digits in front.
void addPrice(Node* face, int cost) {
    const float y = face->height() / 2;
    face->place(frameSprite("CommonResource/goldSM.png"), {face->width() - art(76), y}, 1, {1, 0.38f});
    auto* price =
        MVLabelSpriteFrame::create(std::to_string(cost), "AlertLayer/number/", "Game/AlertLayer.pvr.ccz");
    price->setCharacterOffset(artPoint(-7, 0));
    face->place(price, {face->width() - art(86), y}, 3, {0, 0.71f});
}

}  // namespace

bool ChallengeTipsLayer::initWithTagValue(int row, int stage, int cost) {
    for (const char* sheet : {kRecordsSheet, kCommonSheet, kAlertSheet}) loadSheet(sheet);
    // Has to be known before the buttons are built, as buttonNode chooses between badge and price
    // by it. Changing it later does not redraw them.
    needFreePlayOn = !profile().getDidGuideHistoryRecord();
    setTouchEnabled(true);

    shade = clearShade();
    addChild(shade, 0);
    panel = place(panelOn(sweptBackdrop("MainMenu/NewUserLayerBG.pvr.ccz")), center());
    menu = panel->place(Menu::create(), {}, 1, anchors::kBottomLeft);
    const auto [width, height] = panel->contentSize();

    panel->place(frameSprite("HistoryRecordLayer/cat_Red.png"), {width / 2, height - art(14)}, 1,
                 anchors::kTop);
    addTitle(stage);

    MenuItem* closeItem = MVMenuItemSprite::createWithFace(
        [] { return padded(frameSprite("CommonResource/closeBtnSm.png"), art(25)); },
        [this] { closeButtonAction(); });
    menu->place(closeItem, {width - art(60), height - art(60)}, 1);

    // The face is built twice because the normal and the pressed picture need a node each. The row
    // is captured here and handed back unchanged when the player accepts.
    MenuItem* sureItem = MVMenuItemSprite::createWithNormal(buttonNode(cost, false), buttonNode(cost, true),
                                                            [this, row] { sureButtonAction(row); });
    menu->place(sureItem, {width / 2, height - art(423)}, 1);
    return true;
}

// Only the alert sheet is released: the records screen, which opens this panel, uses the other two
// itself.
ChallengeTipsLayer::~ChallengeTipsLayer() { unloadSheet(kAlertSheet); }

void ChallengeTipsLayer::addTitle(int stage) {
    Sprite* caption = captionSprite("HistoryRecordLayer/challenge");
    // This set's x is the question mark.
    auto* number = recordNumber(format("%dx", stage), "LV");
    number->setCharacterOffset(artPoint(-3, 0));

    // The group is exactly as wide as both parts, so that they are centred as one: with a caption
    // of 200 and a number of 60 it measures 260, and the number starts at 200.
    Node* text = group({caption->width() + number->width(), caption->height()});
    const float drop = MVLanguageHelper::getCurrentLanguage() == LanguageThai ? art(7) : 0;
    text->place(caption, {0, text->height() / 2}, 1, anchors::kLeft);
    text->place(number, {caption->width(), text->height() / 2 - drop}, 1, anchors::kLeft);

    panel->place(stacked(frameSprite("CommonResource/challengeTipstitleBG.png"), text, artPoint(0, 24)),
                 {panel->width() / 2, panel->height() - art(229)}, 3, anchors::kTop);
}

Node* ChallengeTipsLayer::buttonNode(int cost, bool isPressed) const {
    Sprite* face = frameSprite("HistoryRecordLayer/continueBtn.png");
    face->place(captionSprite("HistoryRecordLayer/ok"),
                {art(needFreePlayOn ? 133 : 119), face->height() / 2 + art(6)}, 1);
    if (needFreePlayOn) {
        addFreeBadge(face);
    } else {
        addPrice(face, cost);
    }
    return isPressed ? dimmed(face) : face;
}

// Entering again during a running animation does not restart it. The flag is cleared by the last
// action of the sequence, and until then the close button has no effect.
void ChallengeTipsLayer::onEnter() {
    Layer::onEnter();
    if (isShowing || isDismissing) return;
    isShowing = true;

    shade->run(fadeTo(kEntranceTime, kShadeOpacity));
    panel->setScale(kSmallestScale);
    panel->run(
        sequence({ease(easing::backOut, scaleTo(kEntranceTime, 1)), call([this] { isShowing = false; })}));
}

void ChallengeTipsLayer::closeButtonAction() {
    if (isShowing || isDismissing) return;
    playSound(EffectButton);
    dismiss();
}

// Neither closes the panel nor touches the profile; payment and the end of the free offer are the
// delegate's business.
void ChallengeTipsLayer::sureButtonAction(int row) {
    playSound(EffectButton);
    if (delegate) delegate->ChallengeTipsLayerDelegate_SureToChallenge(row);
}

void ChallengeTipsLayer::dismiss(bool animated) {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    layerIsLock();
    // Declining uses up the free offer. This comes before the check for animation, so both ways of
    // closing record it.
    if (needFreePlayOn) profile().setDidGuideHistoryRecord(true);
    if (!animated) return dismissActionDone();

    // The shade drops at once from 178 to 153 and is gone after 0.25 seconds, before the panel's
    // 0.3 are over and the layer is removed.
    shade->setOpacity(153);
    shade->run(fadeOut(0.25f));
    panel->run(
        sequence({together({ease(easing::backIn, scaleTo(kExitTime, kSmallestScale)), fadeOut(kExitTime)}),
                  call([this] { dismissActionDone(); })}));
}

void ChallengeTipsLayer::dismissActionDone() {
    panel->setOpacity(0);
    delegate = nullptr;
    isDismissing = false;
    // Comes last, since leaving the parent may destroy this layer.
    removeFromParent();
}
