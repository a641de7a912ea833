/*
 * Keeps loaded skeleton data in one map keyed by file, while create() searches it by the name
 * inside the data. A file that fails to load leaves no entry, so a later addFile() tries it again.
 */
#include "engine/animation/ArmatureLibrary.h"

#include "engine/core/MissingResource.h"
#include "engine/scene/Director.h"

namespace engine {
namespace {

using Armatures = std::map<std::string, RefPtr<SkeletonData>>;

Armatures& byFile() {
    static auto& loaded = immortal<Armatures>();
    return loaded;
}

}  // namespace

void ArmatureLibrary::addFile(const std::string& file) {
    if (byFile().contains(file)) return;
    if (auto data = SkeletonData::load(file, nullptr, 1 / Director::shared().contentScale()))
        byFile()[file] = data;
}

void ArmatureLibrary::removeFile(const std::string& file) { byFile().erase(file); }

SkeletonData* ArmatureLibrary::dataOfFile(const std::string& file) {
    const auto found = byFile().find(file);
    return found == byFile().end() ? nullptr : found->second.get();
}

Skeleton* ArmatureLibrary::create(const std::string& name) {
    // The search runs in order of file name, so the first file wins if two share an armature name.
    for (const auto& [file, data] : byFile()) {
        if (data->name == name) return Skeleton::create(data);
    }
    MissingResource::report("armature", name);
    return nullptr;
}

}  // namespace engine
