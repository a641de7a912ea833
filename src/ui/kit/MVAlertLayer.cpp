/*
 * Asks a question in a box over a half-dark shade, and takes itself away once it is answered or
 * dismissed. Control runs from showInNode through popIn to didShow, then from a button or a tap
 * outside the box to dismiss and, after the fade, to didDismiss. isShow marks the entrance and
 * isDismiss the exit; while either is set, showInNode, buttonAction and dismiss return at once.
 */
#include "ui/kit/MVAlertLayer.h"

#include "audio/GameSound.h"
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;

namespace morvek {
namespace {

constexpr const char* kSheet = "MainMenu/MVAlertLayer";
constexpr const char* kBoxPicture = "MainMenu/MVAlertLayerBG.pvr.ccz";
constexpr int kZOrder = 300;
constexpr int kShadeOpacity = 128;
constexpr float kExitTime = 0.5f;

}  // namespace

bool MVAlertLayer::initWithMessage(const std::string& message) {
    loadResources();
    setTouchEnabled(true);

    shade = clearShade();
    addChild(shade, -1);
    boxNode = place(panelOn(backdrop(kBoxPicture)), center());

    messageLabel =
        systemLabel(message, art(32), {.box = artSize(405, 220), .vertical = VerticalAlignment::Center});
    boxNode->place(messageLabel, {boxNode->width() / 2, boxNode->height() - art(56)}, 0, anchors::kTop);

    menu = Menu::create();
    boxNode->addChild(menu);
    noItem = addButton(kNo, "MVAlertLayer/no", -art(120));
    yesItem = addButton(kYes, "MVAlertLayer/yes", art(120));
    return true;
}

void MVAlertLayer::loadResources() { loadSheet(kSheet); }

void MVAlertLayer::unloadResources() {
    unloadSheet(kSheet);
    // The box picture is a file of its own, so unloadSheet does not drop it.
    TextureCache::remove(kBoxPicture);
}

Node* MVAlertLayer::buttonNode(const std::string& textFrame) {
    return stacked(frameSprite("MVAlertLayer/buttonBG.png"), frameSprite(textFrame));
}

MenuItem* MVAlertLayer::addButton(Answer answer, const char* caption, float offset) {
    // createWithFace calls the face only while it runs, so `caption` may be captured by reference.
    // The answer callback runs later and needs its own copy of `answer`.
    MenuItem* item = MVMenuItemSprite::createWithFace([&] { return buttonNode(captionFrame(caption)); },
                                                      [this, answer] { buttonAction(answer); });
    item->setTag(answer);
    return menu->place(item, {boxNode->width() / 2 + offset, art(100)});
}

void MVAlertLayer::showInNode(Node* parent, int tag) {
    if (isShow || isDismiss) return;
    isShow = true;
    menu->setEnabled(false);
    if (!this->parent()) parent->addChild(this, kZOrder, tag);

    shade->run(fadeTo(0.4f, kShadeOpacity));
    popIn(boxNode, [this] { didShow(); });
}

void MVAlertLayer::didShow() {
    isShow = false;
    menu->setEnabled(true);
}

void MVAlertLayer::buttonAction(Answer answer) {
    if (isShow || isDismiss) return;
    playSound(EffectButton);
    // The delegate hears the answer before the exit starts. If it calls dismiss() itself,
    // isDismiss is set and the call below does nothing.
    if (delegate) delegate->alertLayerDidPressedButtonIndex(this, answer);
    dismiss();
}

bool MVAlertLayer::onTouchBegan(const Touch& touch) {
    if (canTouchToDismiss && !boxNode->containsWorldPoint(touch.location)) dismiss();
    return true;
}

void MVAlertLayer::dismiss() {
    if (isShow || isDismiss) return;
    isDismiss = true;
    menu->setEnabled(false);

    shade->run(fadeOut(kExitTime));
    boxNode->run(fadeOut(kExitTime));
    after(kExitTime, [this] { didDismiss(); });
}

void MVAlertLayer::didDismiss() {
    isDismiss = false;
    menu->setEnabled(true);
    unloadResources();
    // Comes last, as the layer may not outlive its removal from the tree.
    removeFromParent();
}

}  // namespace morvek
