#include "engine/render/FrameCache.h"

#include "engine/core/MissingResource.h"
#include "engine/render/SpriteSheet.h"

namespace engine {
namespace {

struct LoadedSheet {
    std::string file;
    RefPtr<SpriteSheet> sheet;
};

/// Newest first.
std::vector<LoadedSheet>& sheets() {
    static auto& loaded = immortal<std::vector<LoadedSheet>>();
    return loaded;
}

auto findSheet(const std::string& file) {
    return std::find_if(sheets().begin(), sheets().end(),
                        [&](const auto& loaded) { return loaded.file == file; });
}

}  // namespace

void FrameCache::addSheet(const std::string& file) {
    if (const auto loaded = findSheet(file); loaded != sheets().end()) {
        std::rotate(sheets().begin(), loaded, loaded + 1);
    } else if (auto sheet = SpriteSheet::load(file)) {
        sheets().insert(sheets().begin(), {file, std::move(sheet)});
    }
}

void FrameCache::removeSheet(const std::string& file) {
    if (const auto loaded = findSheet(file); loaded != sheets().end()) sheets().erase(loaded);
}

bool FrameCache::hasSheet(const std::string& file) { return findSheet(file) != sheets().end(); }

SpriteFrame* FrameCache::find(const std::string& name) {
    for (const LoadedSheet& loaded : sheets()) {
        if (SpriteFrame* frame = loaded.sheet->find(name)) return frame;
    }
    return nullptr;
}

SpriteFrame* FrameCache::get(const std::string& name) {
    SpriteFrame* frame = find(name);
    if (!frame) MissingResource::report("frame", name);
    return frame;
}

}  // namespace engine
