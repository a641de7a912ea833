#pragma once

#include "engine/scene/Sprite.h"
#include "foundation/language/MVLanguageHelper.h"
#include "ui/kit/MVMenuItemSprite.h"

/// One button of the language chooser: a flag, the language's own name, and a check mark while it is
/// the current one.
class LanguageCell : public morvek::MVMenuItemSprite {
public:
    static LanguageCell* create(Callback callback, morvek::MVLanguageType language) {
        return engine::makeWith<LanguageCell>(&LanguageCell::initWithLanguage, std::move(callback), language);
    }
    bool initWithLanguage(Callback callback, morvek::MVLanguageType language);

    /// Marks the cell if its language is the current one, and unmarks it otherwise.
    void showRightSprite();
    void hiddenRightSprite();

    morvek::MVLanguageType getCurLanguageType() const { return curLanguageType; }
    void setCurLanguageType(morvek::MVLanguageType language) { curLanguageType = language; }

private:
    engine::Node* buttonNode() const;

    morvek::MVLanguageType curLanguageType = morvek::LanguageEnglish;
    engine::Sprite* checkMark = nullptr;
};
