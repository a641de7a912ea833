/*
 * Derives the frame name from the prefix at creation and again on each language notification,
 * using a copy that the callback owns.
 */
#include "foundation/language/MVLanguageFitSprite.h"

#include "foundation/language/MVLanguageFitString.h"

using namespace morvek;

bool MVLanguageFitSprite::initWithPrefix(const std::string& prefix) {
    const auto frameName = [prefix] { return MVLanguageFitString::create(prefix.c_str())->getString(); };
    observe(kLanguageDidChangedNotification, [this, frameName] { setFrameName(frameName()); });
    return setFrameName(frameName());
}
