/*
 * Runs a visitor on every pairing of two frame heights and seven languages, and names screenshots
 * after the look in force when they are taken.
 */
#include "support/Gallery.h"

#include "foundation/resolution/Art.h"

using namespace morvek;

void forEachLook(const std::function<void(const StageOptions&)>& visit) {
    for (const engine::Size frame : {engine::Size{480, 800}, engine::Size{480, 1040}}) {
        for (const MVLanguageType language :
             {LanguageEnglish, LanguageChinese, LanguageRussian, LanguageVietnamese, LanguageThai,
              LanguagePortuguese, LanguageIndonesian}) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", height " << frame.height);
            inOwnProcess([&] { visit({.frame = frame, .language = language}); });
            // HasFailure covers the whole test so far, so the first look that fails stops the
            // rest.
            if (testing::Test::HasFailure()) return;
        }
    }
}

void snapshot(Stage& stage, const std::string& screen) {
    if (!std::getenv("ZUNDRA_SCREENSHOTS")) return;
    stage.screenshot(screen + '/' + (isTallScreen() ? "tall-" : "regular-") +
                     MVLanguageHelper::captionCode());
}
