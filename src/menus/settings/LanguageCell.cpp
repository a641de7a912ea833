/*
 * Builds a language button from a flag and a name picture, and adds or removes its check mark by
 * comparing the cell's language with the current one.
 */
#include "menus/settings/LanguageCell.h"

#include "data/DataSource.h"
#include "foundation/resolution/Art.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

constexpr Color kDisabledTint{140, 140, 140};

}  // namespace

// The language and the enabled state come first because buttonNode reads both. The mark comes
// last, as its position depends on the width of the finished button.
bool LanguageCell::initWithLanguage(Callback callback, MVLanguageType language) {
    curLanguageType = language;
    setEnabled(appSetting().getLanguageEnable(language));

    Node* pressed = buttonNode();
    pressed->setScale(kPressedScale);
    if (!initWithNormal(buttonNode(), pressed, nullptr, std::move(callback), false)) return false;
    showRightSprite();
    return true;
}

// The grey tint is fixed when the face is built; enabling the cell later does not clear it.
Node* LanguageCell::buttonNode() const {
    const std::string ending = MVLanguageHelper::captionCode(curLanguageType) + ".png";
    Sprite* face = frameSprite("SettingLayer/languageBtn.png");
    const float y = face->height() / 2 + art(2);
    face->place(frameSprite("SettingLayer/country_" + ending), {art(25), y}, 1, anchors::kLeft);
    face->place(frameSprite("SettingLayer/countryText_" + ending), {art(111), y}, 1, anchors::kLeft);
    face->setCascadeColor(true);
    if (!isEnabled()) face->setColor(kDisabledTint);
    return face;
}

// Any old mark is removed first, so repeated calls never leave two.
void LanguageCell::showRightSprite() {
    hiddenRightSprite();
    if (curLanguageType != MVLanguageHelper::getCurrentLanguage()) return;
    checkMark = frameSprite("SettingLayer/right.png");
    // The 0.58 anchor pushes the mark slightly left: one 50 wide ends 4 inside the button's right
    // edge.
    place(checkMark, {width() - checkMark->width() / 2, art(13)}, 0, {0.58f, 0});
}

void LanguageCell::hiddenRightSprite() { discard(checkMark); }
