/*
 * Draws the faces of the main menu's buttons and says where three of them stand. The functions
 * keep no state: each call builds new nodes or works out a point from the current language, art
 * size and banner. The menu and the guides can therefore call the same functions and get matching
 * pictures. The main-menu sheet must be loaded before a face is made.
 */
#include "menus/main/MenuFaces.h"

#include "effects/GameAnimationHelper.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "foundation/language/MVLanguageHelper.h"
#include "foundation/resolution/Art.h"
#include "foundation/resolution/MVResolutionHelper.h"
#include "platform/ads/MVAdController.h"
#include "ui/kit/MVLabelSpriteFrame.h"
#include "ui/kit/MenuItemNormalSprite.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

bool speaks(MVLanguageType language) { return MVLanguageHelper::getCurrentLanguage() == language; }

/// `titleX` and `titleLift` are in art pixels.
Sprite* largeFace(const char* background, const LargeButtonLook& look, float titleX, float titleLift) {
    Sprite* face = frameSprite(background);
    const float middle = face->height() / 2;
    face->place(frameSprite(look.icon), {art(look.iconX), middle}, 1, anchors::kLeft);
    // Small art uses 203 as it stands, without art(), and ignores `titleX`.
    face->place(liveCaption(look.title), {hasSmallArt() ? 203 : art(titleX), middle + art(titleLift)}, 1);
    return face;
}

Sprite* mysteryBoxNode() {
    Sprite* face = frameSprite("MainMenu/mysteryBoxOpenBG.png");
    // Measured from the right edge, which leaves the left part to the box that mysteryBoxButton
    // adds.
    face->place(liveCaption("MainMenu/open"), {face->width() - art(82), face->height() / 2 + art(2)}, 1);
    return face;
}

/// Where the lock's caption leaves room for the number.
Vec2 lockNumberPoint() {
    // Points are in art pixels within the caption's group, and the number grows to the right from
    // there. In Russian it starts at 100, in Chinese at 70, and in a language not listed at 88.
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageChinese:
        case LanguageTraditionalChinese: return artPoint(70, 12);
        case LanguageRussian: return artPoint(100, 12);
        case LanguageVietnamese: return artPoint(75, 12);
        case LanguagePortuguese: return artPoint(85, 11);
        case LanguageThai: return artPoint(85, 10);
        case LanguageIndonesian: return artPoint(87, 10);
        default: return artPoint(88, 10);
    }
}

}  // namespace

Sprite* historyButtonNode(const LargeButtonLook& look, bool selected) {
    // Raises the caption by 4 art pixels in Thai and 2 in Vietnamese; other languages keep it in
    // the middle.
    const float lift = speaks(LanguageThai) ? 4 : speaks(LanguageVietnamese) ? 2 : 0;
    return largeFace(selected ? "MainMenu/mainBtnSelectedBG.png" : "MainMenu/mainBtnNormalBG.png", look, 315,
                     lift);
}

Sprite* buttonDisableNode(const LargeButtonLook& look) {
    // The caption stands at 309, six art pixels to the left of where the enabled face has it.
    return largeFace("MainMenu/mainBtnDisable.png", look, 309, speaks(LanguageVietnamese) ? 2 : 0);
}

Sprite* luckySpinNode() { return frameSprite("MainMenu/luckySpinBg.png"); }

void addLuckyWheel(Node* button) {
    Sprite* wheel = button->place(frameSprite("MainMenu/luckySpinCircle.png"), button->center(), 1);
    // One turn in 6 seconds. The pointer is a child of the button and not of the wheel, so it
    // stays still, and its higher z keeps it in front.
    wheel->run(forever(rotateBy(6, 360)));
    button->place(frameSprite("MainMenu/luckySpinIcon.png"),
                  {button->width() / 2 + art(2), button->height() - art(11)}, 2, anchors::kTop);
}

MenuItem* mysteryBoxButton(MenuItem::Callback callback) {
    MenuItem* button = MenuItemNormalSprite::create(mysteryBoxNode(), std::move(callback));
    // If no armature can be made, the button is still returned and works, only without the box.
    if (Skeleton* box = GameAnimationHelper::sharedInstance()->createArmature(ArmatureMysteryBox)) {
        button->place(box, {art(67), button->height() / 2 - art(0.5f)}, 1);
        // Lets the box's parts follow its opacity, so they fade together with it.
        box->setCascadeOpacity(true);
        box->setScale(art(0.55f));
        box->play("Waiting", true);
    }
    return button;
}

Sprite* mysteryBoxLockNode(int goal) {
    Sprite* face = frameSprite("MainMenu/mysteryBoxLockBG.png");
    Sprite* caption = captionSprite("MainMenu/CompleteLevel");
    // Caption and number share a group 140 art pixels wide, so the lift for Thai moves both and
    // the number's place in the caption holds.
    Node* text =
        face->place(group({art(140), caption->height()}),
                    {art(121), face->height() / 2 + art(speaks(LanguageThai) ? 4 : 0)}, 1, anchors::kLeft);
    text->place(caption, text->center(), 1);

    auto* number = MVLabelSpriteFrame::create(std::to_string(goal), "MainMenu/number/level",
                                              "MainMenu/MainMenu.pvr.ccz");
    number->setCharacterOffset(artPoint(-1, 0));
    text->place(number, lockNumberPoint(), 1, anchors::kLeft);
    return face;
}

Vec2 recordsButtonPoint() {
    // Half the banner is taken off, so a banner 100 high lowers the point by 50. The result holds
    // only until the banner changes; ask again after that.
    return {windowSize().width / 2, windowSize().height - art(893, 928, 1052) - bannerHeight() / 2};
}

Vec2 luckySpinButtonPoint() { return artPoint(350, 64); }

Vec2 mysteryBoxButtonPoint() { return {windowSize().width - art(159), art(62)}; }

bool hasSmallArt() {
    // Relies on the order of the resolution enum: whatever comes before Resolution480x800Dense
    // counts as small.
    return MVResolutionHelper::sharedResolutionHelper()->getResolutionType() < Resolution480x800Dense;
}
