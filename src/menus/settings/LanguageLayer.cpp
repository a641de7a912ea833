/*
 * Lays out the language cells in a two-column panel and applies a choice as soon as a cell is
 * pressed. Each cell's tag is its position in kOffered, which is how the previously marked cell is
 * found again. Two notifications leave here: one on every actual change, and one on closing if the
 * language differs from the one at opening.
 */
#include "menus/settings/LanguageLayer.h"

#include <array>

#include "audio/GameSound.h"
#include "data/DataSource.h"
#include "engine/core/Notifications.h"
#include "foundation/resolution/Art.h"
#include "menus/settings/LanguageCell.h"
#include "ui/kit/Pieces.h"

using namespace engine;
using namespace morvek;

namespace {

/// By LanguageItemType.
constexpr std::array kOffered{LanguageEnglish,    LanguageChinese,    LanguageRussian, LanguageVietnamese,
                              LanguageIndonesian, LanguagePortuguese, LanguageThai};

}  // namespace

bool LanguageLayer::init() {
    if (!LayerAlertBase::init()) return false;
    // Kept so that languageLayerDismiss can tell whether the language differs in the end.
    languageAtOpening = MVLanguageHelper::getCurrentLanguage();
    const auto [width, height] = visibleSize;

    Sprite* ribbon = bgNode->place(frameSprite("CommonResource/challengeTipstitleBG.png"), belowTop(55), 1);
    ribbon->place(liveCaption("SettingLayer/languageTitle"),
                  {ribbon->width() / 2, ribbon->height() - art(56)}, 1);

    MenuItem* closeItem = MVMenuItemSprite::createWithFace(
        [] { return redefineNodeRect("CommonResource/closeBtnSm.png", false); },
        [this] { closeButtonAction(); });
    menu->place(closeItem, {width - art(33), height - art(65)}, 1);

    for (int index = 0; index < std::ssize(kOffered); ++index) addCell(LanguageItemType{index});
    return true;
}

Sprite* LanguageLayer::getBGSprite() { return sweptBackdrop("Game/PropUnlockLayerBG.webp"); }

// The cell is created with an empty callback and given the real one afterwards, because that
// callback captures the cell itself. Even indexes go left and odd ones right: index 5 lands in row
// 2 on the right, at art(192 + 228) = art(420) below the top.
void LanguageLayer::addCell(LanguageItemType index) {
    LanguageCell* cell = LanguageCell::create({}, getLanguageForIndex(index));
    cell->setCallback([this, cell] { languageButtonAction(*cell); });
    cell->setTag(index);

    const int row = index / 2;
    const float x = index % 2 == 0 ? art(171) : visibleSize.width - art(171);
    menu->place(cell, {x, visibleSize.height - art(192 + 114 * row)});
}

// An index outside the table gives English.
MVLanguageType LanguageLayer::getLanguageForIndex(LanguageItemType index) {
    if (index == LanguageItemChinese && MVLanguageHelper::isChinese())
        return MVLanguageHelper::getCurrentLanguage();
    return index >= 0 && index < std::ssize(kOffered) ? kOffered[index] : LanguageEnglish;
}

// Chinese is tested before the search because the script in use may not be the one listed in
// kOffered.
LanguageItemType LanguageLayer::getIndexForLanguage() {
    if (MVLanguageHelper::isChinese()) return LanguageItemChinese;
    const auto found = std::ranges::find(kOffered, MVLanguageHelper::getCurrentLanguage());
    return found == kOffered.end() ? LanguageItemEnglish
                                   : static_cast<LanguageItemType>(found - kOffered.begin());
}

// The order matters. The old mark is removed while getIndexForLanguage still sees the old
// language, the new mark is drawn once showRightSprite sees the new one, and the notification goes
// last so that its observers read the new language.
void LanguageLayer::languageButtonAction(LanguageCell& cell) {
    playSound(EffectButton);
    const MVLanguageType language = cell.getCurLanguageType();
    const bool isChange = language != MVLanguageHelper::getCurrentLanguage();
    if (isChange) menu->childByTag<LanguageCell>(getIndexForLanguage())->hiddenRightSprite();

    // Stored even when it is no change, so that the choice outlasts a change of the device's language.
    MVLanguageHelper::setCurrentLanguage(language);
    appSetting().setCurrentLanguageType(language);
    if (!isChange) return;

    cell.showRightSprite();
    Notifications::post(kLanguageDidChangedNotification);
}

void LanguageLayer::closeButtonAction() {
    playSound(EffectButton);
    languageLayerDismiss();
}

// Going from English to Thai and back to English posts nothing. The guard stands before the post,
// so a press during the opening or closing animation does not announce a change.
void LanguageLayer::languageLayerDismiss() {
    if (isShowing || isDismissing) return;
    if (MVLanguageHelper::getCurrentLanguage() != languageAtOpening) {
        Notifications::post(NotificationLanguageLayerDidDismiss);
    }
    dismiss();
}
