#pragma once

/// The numbers of the rate-us dialog that depend on the language, in art pixels. The defaults are
/// those of English.
struct RateUsLayout {
    static RateUsLayout forCurrentLanguage();

    // The star step
    float textX = 58;
    float firstLineY = 528;
    float secondLineY = 387;
    float buttonWidth = 120;
    float closeX = 446;

    // The store step
    float storeFirstLineY = 746;
    float storeSecondLineY = 625;
    float storeCancelWidth = 120;
    float storeCancelX = 580;
    float storeRateWidth = 380;
    float storeRateX = 470;

    // The feedback step and the thanks
    float feedTitleX = 58;
    float checkBoxWidth = 70;
    float feedButtonWidth = 120;
    float feedCancelX = 446;
    float submitX = 588;
    float doneWidth = 120;
};
