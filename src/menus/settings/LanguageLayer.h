#pragma once

#include "foundation/language/MVLanguageHelper.h"
#include "ui/kit/LayerAlertBase.h"

class LanguageCell;

/// Posted when the chooser closes on another language than it opened with.
inline constexpr const char* NotificationLanguageLayerDidDismiss = "NotificationLanguageLayerDidDismiss";

/// The cells in reading order, two to a row; also their tags.
enum LanguageItemType : int {
    LanguageItemEnglish,
    LanguageItemChinese,
    LanguageItemRussian,
    LanguageItemVietnamese,
    LanguageItemIndonesian,
    LanguageItemPortuguese,
    LanguageItemThai,
};

/// The panel on which the player picks the interface language. A choice takes effect at once and the
/// panel stays open. It opens over the settings drawer and draws with its sheet and the common one.
class LanguageLayer : public LayerAlertBase {
public:
    static LanguageLayer* create() { return engine::make<LanguageLayer>(); }
    bool init() override;

    /// The way to close it: a plain `dismiss` would not tell the owner of a new language.
    void languageLayerDismiss();

    /// The Chinese cell stands for the script in use, else for the simplified one.
    static morvek::MVLanguageType getLanguageForIndex(LanguageItemType index);
    /// The current language's cell; the English one for a language that has none.
    static LanguageItemType getIndexForLanguage();

    int menuPriority() const override { return -260; }
    int layerPriority() const override { return -259; }

private:
    engine::Sprite* getBGSprite() override;
    void addCell(LanguageItemType index);
    void closeButtonAction();
    void languageButtonAction(LanguageCell& cell);

    morvek::MVLanguageType languageAtOpening = morvek::LanguageNotSet;
};
