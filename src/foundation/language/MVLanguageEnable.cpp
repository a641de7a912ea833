/*
 * Parses two server lists into one version flag and a set of disabled language numbers. The
 * versions must come first, because the languages are read only when the running version is
 * listed.
 */
#include "foundation/language/MVLanguageEnable.h"

#include "engine/core/Text.h"
#include "foundation/util/MVStringUtil.h"
#include "platform/MVGameCommon.h"

using namespace engine;

bool MVLanguageEnable::init(const String* versions, const String* languages) {
    if (versions) parseVersionEnable(versions->text());
    if (languages && !isVersionEnabled_) parseLanguageEnable(languages->text());
    return true;
}

void MVLanguageEnable::parseVersionEnable(const std::string& versions) {
    const auto listed = componentsSeparatedByString(versions, "_");
    isVersionEnabled_ =
        std::find(listed.begin(), listed.end(), morvek::MVGameCommon::getAppVersion()) == listed.end();
}

void MVLanguageEnable::parseLanguageEnable(const std::string& languages) {
    for (const std::string& item : componentsSeparatedByString(languages, "_")) {
        const auto fields = componentsSeparatedByString(item, "-");
        // With "4-0_6-1", 4 is disabled and 6 is not. A number without a flag counts as enabled,
        // and a later entry overrides an earlier one.
        if (fields.size() > 1 && parseInt(fields[1]) == 0) {
            disabled_.insert(parseInt(fields[0]));
        } else if (!fields.empty()) {
            disabled_.erase(parseInt(fields[0]));
        }
    }
}
