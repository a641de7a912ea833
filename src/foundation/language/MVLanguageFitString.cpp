/*
 * Composes two frame names from a prefix: an exact one, kept only if the frame cache has it now,
 * and an unchecked Chinese or English fallback. In German, "title" gives title_De.png when loaded,
 * otherwise title_En.png.
 */
#include "foundation/language/MVLanguageFitString.h"

#include "engine/core/Text.h"
#include "engine/render/FrameCache.h"

namespace morvek {
namespace {

std::string imageSuffix() {
    switch (MVLanguageHelper::getCurrentLanguage()) {
        case LanguageChinese: return "Zh_si";
        case LanguageTraditionalChinese: return "Zh_tr";
        case LanguageGerman: return "De";
        default: return MVLanguageHelper::captionCode();
    }
}

}  // namespace

bool MVLanguageFitString::initWithStr(const char* prefix) {
    if (!prefix) return false;
    const std::string name = engine::format("%s_%s.png", prefix, imageSuffix().c_str());
    own = engine::FrameCache::find(name) ? std::optional(name) : std::nullopt;
    fallback = engine::format(MVLanguageHelper::isChinese() ? "%s_Zh.png" : "%s_En.png", prefix);
    return true;
}

}  // namespace morvek
