/*
 * Serves settings from a dictionary loaded at first use; one mutex guards reads and writes, and
 * set changes only the copy in memory.
 */
#include "foundation/AppConfig.h"

#include <mutex>

#include "engine/io/PropertyList.h"

using namespace engine;

namespace {

struct Settings {
    std::mutex mutex;
    RefPtr<Dictionary> values = PropertyList::readDictionary(AppConfig::kFile);
};

Settings& settings() {
    // Static initialization makes other threads wait while the first one loads the file.
    static auto& instance = immortal<Settings>();
    return instance;
}

}  // namespace

std::string AppConfig::text(const std::string& name) {
    const std::lock_guard lock(settings().mutex);
    return settings().values->text(name);
}

void AppConfig::set(const std::string& name, const std::string& value) {
    const std::lock_guard lock(settings().mutex);
    settings().values->set(name, makeOwned<String>(value));
}
