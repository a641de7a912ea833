/*
 * Builds the settings drawer, slides it in from the left over a darkening shade, and writes each
 * changed switch straight to the app settings. init loads the sheet and builds all the contents;
 * showInNode then attaches and animates the layer, and dismiss slides it out and ends in
 * dismissActionDone, which drops the pictures and removes the layer. isShowing and isDismissing
 * keep the two animations apart: a call to either method during one is ignored. Choosing a
 * language is left to the delegate, while support and the links go directly to MVGameCommon.
 */
#include "menus/settings/SettingLayer.h"

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/actions/Actions.h"
#include "engine/core/Text.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "foundation/resolution/MVResolutionHelper.h"
#include "platform/MVGameCommon.h"
#include "platform/ads/MVAdController.h"
#include "ui/kit/MVMenuItemSprite.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr const char* kSheet = "MainMenu/SettingLayer";
constexpr const char* kDrawerPicture = "MainMenu/SettingLayerBG.webp";
constexpr int kShadeOpacity = 153;
constexpr float kEntranceTime = 0.45f;
constexpr float kExitTime = 0.5f;
constexpr Color kVersionColor{105, 78, 173};

// Also the positions of the two faces in makeSwitch's list, so the order here and there must
// agree.
enum SwitchState { kOn, kOff };

// The face builder is asked with isOff false for the first face and true for the second. A setting
// that is on therefore selects index 0, the face without the off look.
MenuItemToggle* makeSwitch(bool isOn, const std::function<Node*(bool isOff)>& face,
                           MenuItem::Callback callback) {
    auto* toggle = MenuItemToggle::create({MVMenuItemSprite::createWithFace([&] { return face(false); }),
                                           MVMenuItemSprite::createWithFace([&] { return face(true); })},
                                          std::move(callback));
    toggle->setSelectedIndex(isOn ? kOn : kOff);
    return toggle;
}

// How far a caption is moved down from the middle of its button; a negative value, as for Thai,
// lifts it.
float captionDrop() {
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageRussian:
        case LanguageVietnamese:
        case LanguagePortuguese:
        case LanguageIndonesian: return art(2);
        case LanguageThai: return art(-2);
        default: return 0;
    }
}

// The icon sits at the left of a fixed-size holder and the caption is centred at art(200),
// whatever the picture behind them.
Node* wideFace(const char* picture, Sprite* icon, const char* captionPrefix) {
    Node* holder = group(artSize(301, 49));
    holder->place(icon, {0, holder->height() / 2}, 1, anchors::kLeft);
    Node* caption = holder->place(liveCaption(captionPrefix), {art(200), 0}, 1);
    // Worked out again on each language change, since captionDrop depends on the language. In the
    // holder, 49 high, the caption's middle is at 22.5 for Russian, 26.5 for Thai and 24.5 for
    // English.
    const auto alignCaption = [holder, caption] {
        if (caption) caption->setY(holder->height() / 2 - captionDrop());
    };
    alignCaption();
    holder->observe(kLanguageDidChangedNotification, alignCaption);
    return stacked(frameSprite(picture), holder, artPoint(0, 6));
}

}  // namespace

// The sheet is loaded first because the add steps cut their sprites from it. dismissActionDone is
// the counterpart that unloads it.
bool SettingLayer::init() {
    loadSheet(kSheet);
    fromIsOneClick = appSetting().getisOneClicked();
    setIgnoresAnchorForPosition(false);
    setTouchEnabled(true);

    shade = clearShade();
    addChild(shade, 0);

    Sprite* picture = backdrop(kDrawerPicture);
    picture->setScale(MVResolutionHelper::getBackgroundContentScale());
    // The width is that of the scaled drawer picture, not of the layer, while the height is the
    // layer's own. The positions inside the drawer and restingX are derived from this, so it must
    // be set before either is used.
    visibleSize = {picture->scaledSize().width, height()};
    panel = panelOn(picture);
    panel->setContentSize(visibleSize);
    place(panel, {restingX(), height() / 2}, 1);
    menu = panel->place(Menu::create(), {}, 2, anchors::kBottomLeft);

    addTitle();
    addSwitches();
    addButtons();
    addLinks();
    return true;
}

void SettingLayer::addTitle() {
    Sprite* ribbon = panel->place(frameSprite("SettingLayer/titleBg.png"),
                                  {visibleSize.width / 2 - art(5), art(857)}, 1, anchors::kTop);
    ribbon->place(liveCaption("SettingLayer/setting"), {ribbon->width() / 2, ribbon->height() - art(53)}, 1);
}

// Each switch starts from its stored setting. For the tap style, on means one click and off means
// double click.
void SettingLayer::addSwitches() {
    effectsSwitch = makeSwitch(
        appSetting().getIsSoundEffect(), [](bool isOff) { return backGrounSoundSprite(true, isOff); },
        [this] { soundButtonAction(); });
    musicSwitch = makeSwitch(
        appSetting().getIsSoundOn(), [](bool isOff) { return backGrounSoundSprite(false, isOff); },
        [this] { musicButtonAction(); });
    tapStyleSwitch = makeSwitch(
        fromIsOneClick, [](bool isOff) { return buttonSprite(ButtonItemTapStyle, isOff); },
        [this] { clickStyleButtonAction(); });

    // All three are shifted left by the same amount, so the upper pair stays symmetric about the
    // lower switch: the midpoint of 173 - 11.5 and width - 173 - 11.5 is width / 2 - 11.5, in art
    // units.
    const float shift = getOffsetXValue();
    menu->place(effectsSwitch, {art(173) - shift, art(675)}, 1);
    menu->place(musicSwitch, {visibleSize.width - art(173) - shift, art(675)}, 1);
    menu->place(tapStyleSwitch, {visibleSize.width / 2 - shift, art(550)}, 1);
}

void SettingLayer::addButtons() {
    // The padding is part of the item's face, which makes the button larger than its picture.
    closeItem = MenuItemNormalSprite::create(padded(frameSprite("CommonResource/closeBtn.png"), art(40)),
                                             [this] { closeButtonAction(); });
    menu->place(closeItem, {visibleSize.width - art(76), closeItemY()}, 1);

    // The type is captured by value, so the face builder does not depend on this call's variables.
    const auto addButton = [this](ButtonItemsType type, float y, MenuItem::Callback action) {
        menu->place(
            MVMenuItemSprite::createWithFace([type] { return buttonSprite(type); }, std::move(action)),
            {visibleSize.width / 2 - getOffsetXValue(), y}, 1);
    };
    addButton(ButtonItemLanguage, art(425), [this] { languageButtonAction(); });
    addButton(ButtonItemSupport, art(300), supportButtonAction);
}

// The bottom row holds the privacy options link only where such options are required. The version
// text then moves to the right column to leave the left one free; otherwise it stands alone in the
// middle.
void SettingLayer::addLinks() {
    const auto addLink = [this](ButtonItemsType type, Vec2 position, MenuItem::Callback action) {
        menu->place(MVMenuItemSprite::createWithFace([type] { return itemNode(type); }, std::move(action)),
                    position);
    };
    const float left = art(175);
    const float right = visibleSize.width - left;
    addLink(ButtonItemTermsOfService, {left, art(79)}, openTermsOfServicesAction);
    addLink(ButtonItemPrivacyPolicy, {right, art(79)}, openPrivacyAction);

    const bool hasOptions = MVGameCommon::checkIsPrivacyOptionsRequired();
    if (hasOptions) addLink(ButtonItemPrivacyOptions, {left, art(29)}, privacySettingsAction);

    Label* version = systemLabel(format("Ver:%s", MVGameCommon::getAppVersion().c_str()), art(25));
    version->setColor(kVersionColor);
    panel->place(version, {hasOptions ? right : visibleSize.width / 2 - getOffsetXValue(), art(29)}, 2);
}

// Off is shown by a line drawn over the same icon, one level above it.
Node* SettingLayer::backGrounSoundSprite(bool isEffects, bool isOff) {
    Sprite* face = frameSprite("SettingLayer/greenSMBtn.png");
    const Vec2 middle = face->center() + artPoint(0, 6);
    // Despite its name, effectIcon is the pair of notes.
    face->place(frameSprite(isEffects ? "SettingLayer/soundIcon.png" : "SettingLayer/effectIcon.png"), middle,
                1);
    if (isOff) face->place(frameSprite("SettingLayer/lineSprite.png"), middle, 2);
    return face;
}

// isAlternative matters only for the tap style, which the default case draws: false gives the
// one-click face, true the double-click one.
Node* SettingLayer::buttonSprite(ButtonItemsType type, bool isAlternative) {
    constexpr const char* kGreen = "SettingLayer/greenBtn.png";
    switch (type) {
        case ButtonItemSupport:
            return wideFace("SettingLayer/supportBtn.png", frameSprite("SettingLayer/supportIcon.png"),
                            "SettingLayer/support");
        case ButtonItemRateUs:
            return wideFace("SettingLayer/rateBtn.png", frameSprite("SettingLayer/rateIcon.png"),
                            "SettingLayer/rateUs");
        case ButtonItemLanguage:
            return wideFace(kGreen, liveCaption("SettingLayer/country"), "SettingLayer/language");
        default:
            return isAlternative ? wideFace(kGreen, frameSprite("SettingLayer/doubleClickIcon.png"),
                                            "SettingLayer/doubleClick")
                                 : wideFace(kGreen, frameSprite("SettingLayer/oneClickIcon.png"),
                                            "SettingLayer/oneClick");
    }
}

// Any type other than the terms and the policy gets the privacy settings caption. The height is
// fixed at art(30), so the links are equally tall whatever their images measure.
Node* SettingLayer::itemNode(ButtonItemsType type) {
    // The links exist in Chinese and English only, both of one width; other languages show the English.
    Sprite* image = liveCaption(type == ButtonItemTermsOfService  ? "SettingLayer/termsOfServices"
                                : type == ButtonItemPrivacyPolicy ? "SettingLayer/privacy"
                                                                  : "SettingLayer/privacySettings");
    Node* face = group({image->width(), art(30)});
    face->place(image, face->center());
    return face;
}

float SettingLayer::getOffsetXValue() { return art(23) / 2; }

// Half the drawer's width would put its left edge exactly on the screen's edge; art(2) less tucks
// it slightly outside.
float SettingLayer::restingX() const { return visibleSize.width / 2 - art(2); }

// Lowered by the banner's height and the fringe's, so that neither covers the button. The value is
// worked out at each call, and adjustCloseItemPositon must be called for the button to follow a
// changed banner.
float SettingLayer::closeItemY() const {
    return visibleSize.height - art(51) - bannerHeight() - MVGameCommon::getiPhoneXFringeHeight();
}

void SettingLayer::adjustCloseItemPositon() {
    // A move that is still under way would add to this one.
    closeItem->stopAllActions();
    closeItem->run(moveTo(0.4f, {closeItem->x(), closeItemY()}));
}

void SettingLayer::closeButtonAction() {
    playSound(EffectButton);
    dismiss();
}

// The toggle's index is read as the state just switched to. The click is played only when effects
// are turned on, so turning them off is silent. The sound of video ads follows the same switch.
void SettingLayer::soundButtonAction() {
    const bool isOn = effectsSwitch->selectedIndex() == kOn;
    appSetting().setIsSoundEffect(isOn);
    if (isOn) playSound(EffectButton);
    MVGameCommon::setVideoAdsSoundEnable(isOn);
}

// Here the click plays whichever way the switch goes. Turning music on fades the game's background
// track in; turning it off stops the track at once.
void SettingLayer::musicButtonAction() {
    playSound(EffectButton);
    const bool isOn = musicSwitch->selectedIndex() == kOn;
    appSetting().setIsSoundOn(isOn);
    if (isOn) {
        GameSound::sharedGameSound()->fadeToBackground(BackgroundGame, 1);
    } else {
        GameSound::sharedGameSound()->stopBackground();
    }
}

// Only the stored setting changes; fromIsOneClick keeps the value read in init.
void SettingLayer::clickStyleButtonAction() {
    playSound(EffectButton);
    appSetting().setIsOneClicked(tapStyleSwitch->selectedIndex() == kOn);
}

// Without a delegate a press makes the click sound and nothing else.
void SettingLayer::languageButtonAction() {
    playSound(EffectButton);
    if (delegate) delegate->settingLayerLanguageItemAction();
}

void SettingLayer::rateUsButtonAction() {
    playSound(EffectButton);
    if (delegate) delegate->settingLayerRateUsButtonAction();
}

void SettingLayer::supportButtonAction() {
    playSound(EffectButton);
    MVGameCommon::showGameSupport();
}

void SettingLayer::openTermsOfServicesAction() { MVGameCommon::openGDPRTermsOfServicesURL(); }

void SettingLayer::openPrivacyAction() { MVGameCommon::openGDPRPrivacyPolicyURL(); }

void SettingLayer::privacySettingsAction() { MVGameCommon::showPrivacyOptionsForm(); }

// A touch beside the drawer closes it, unless an animation is running, in which case dismiss
// ignores it. Returning true claims the touch in either case.
bool SettingLayer::onTouchBegan(const Touch& touch) {
    if (!panel->containsWorldPoint(touch.location)) dismiss();
    return true;
}

// The flag and the lock are set before anything moves and stay until showActionDone, so the drawer
// cannot be dismissed while it is still sliding in.
void SettingLayer::showInNode(Node* parent, int zOrder, bool animated) {
    if (isShowing || isDismissing) return;
    isShowing = true;
    layerIsLock();
    setTag(kTag);
    // The window's centre is converted to the parent's coordinates, so the layer is centred on the
    // screen wherever the parent lies.
    parent->place(this, parent->toLocal(windowSize().center()), zOrder);
    if (!animated) return showActionDone();

    shade->run(fadeTo(kEntranceTime, kShadeOpacity));
    // Starts with the drawer's middle half a layer width left of the screen; dismiss sends it back
    // to the same place.
    panel->setX(-width() / 2);
    panel->run(sequence({ease(easing::exponentialOut, moveTo(kEntranceTime, {restingX(), panel->y()})),
                         call([this] { showActionDone(); })}));
}

// The opacity is set here as well because the path without animation runs no fade.
void SettingLayer::showActionDone() {
    shade->setOpacity(kShadeOpacity);
    layerUnlock();
    isShowing = false;
}

// Both paths end in dismissActionDone, at once or when the slide is over. The shade and the drawer
// need not finish together, but only the drawer's sequence triggers the removal.
void SettingLayer::dismiss(bool animated) {
    if (isShowing || isDismissing) return;
    isDismissing = true;
    layerIsLock();
    if (!animated) return dismissActionDone();

    shade->run(fadeOut(kExitTime));
    panel->run(sequence({ease(easing::exponentialOut, moveTo(kExitTime, {-width() / 2, panel->y()})),
                         call([this] { dismissActionDone(); })}));
}

// Removal comes last, because the parent may hold the last reference and the layer's members must
// not be touched after that.
void SettingLayer::dismissActionDone() {
    shade->setOpacity(0);
    isDismissing = false;
    unloadSheet(kSheet);
    TextureCache::remove(kDrawerPicture);
    removeFromParent();
}
