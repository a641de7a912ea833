#include "engine/io/Preferences.h"

#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"

namespace engine {

Preferences::Preferences()
    : values_(PropertyList::readDictionary(Files::writableFolder() + "preferences.plist")) {}

std::string Preferences::text(const std::string& key, const std::string& fallback) const {
    const auto* value = values_->get<String>(key);
    return value ? value->text() : fallback;
}

int Preferences::integer(const std::string& key, int fallback) const {
    const auto* value = values_->get<String>(key);
    return value ? value->intValue() : fallback;
}

bool Preferences::flag(const std::string& key, bool fallback) const {
    const auto* value = values_->get<String>(key);
    return value ? value->boolValue() : fallback;
}

}  // namespace engine
