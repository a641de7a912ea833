/*
 * Chooses the rate dialog's measurements for the current language: each case names only the values
 * that differ, in the order the struct declares them, and the struct's defaults supply the others.
 */
#include "menus/rate/RateUsLayout.h"

#include "foundation/language/MVLanguageHelper.h"

using namespace morvek;

RateUsLayout RateUsLayout::forCurrentLanguage() {
    switch (MVLanguageHelper::getCurrentLanguage()) {
        // Both Chinese variants share one set; the star step's first line, for example, drops from
        // 528 to 510 while its buttons keep the default width of 120.
        case LanguageChinese:
        case LanguageTraditionalChinese:
            return {.firstLineY = 510,
                    .secondLineY = 432,
                    .storeFirstLineY = 755,
                    .storeSecondLineY = 633,
                    .storeRateX = 444,
                    .feedTitleX = 68,
                    .checkBoxWidth = 80};
        case LanguageRussian:
            return {.buttonWidth = 150,
                    .closeX = 385,
                    .storeCancelWidth = 140,
                    .storeRateWidth = 400,
                    .storeRateX = 450,
                    .feedButtonWidth = 185,
                    .feedCancelX = 360,
                    .submitX = 560,
                    .doneWidth = 195};
        case LanguageVietnamese:
            // Wider buttons need the close button further left: centred at 430 and 150 wide it
            // ends at 505, just before the rate button, which begins at 513.
            return {.buttonWidth = 150, .closeX = 430, .storeRateX = 450, .submitX = 578};
        case LanguageThai: return {.buttonWidth = 140, .storeRateX = 450, .doneWidth = 150};
        case LanguagePortuguese:
            return {.buttonWidth = 150,
                    .closeX = 420,
                    .storeCancelWidth = 170,
                    .storeCancelX = 560,
                    .storeRateWidth = 390,
                    .storeRateX = 450,
                    .feedButtonWidth = 160,
                    .feedCancelX = 390,
                    .submitX = 578};
        case LanguageIndonesian: return {.textX = 45, .storeRateWidth = 360};
        default: return {};
    }
}
