/*
 * Turns a property list into named frames that share one texture. `load` fetches the texture first
 * and gives up without it, then parses each entry into a `SpriteFrame` and files it under its key,
 * where `find` looks it up. The sheet holds a reference to each frame, while `find` hands out a
 * plain pointer.
 */
#include "engine/render/SpriteSheet.h"

#include <array>
#include <charconv>

#include "engine/core/MissingResource.h"
#include "engine/core/Text.h"
#include "engine/io/PropertyList.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

RefPtr<SpriteFrame> parseFrame(std::string_view text) {
    std::array<float, 8> numbers{};
    for (float& number : numbers) {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // `from_chars` skips no blanks, so a missing number or a doubled space rejects the whole
        // frame.
        if (error != std::errc() || value < 0 || value > Image::kMaxSide) return nullptr;
        number = static_cast<float>(value);
        // Drops the number and one separator: once "12 7" has yielded 12, "7" is left. The limit
        // matters for the last number, which may have nothing behind it.
        text.remove_prefix(std::min<std::size_t>(end - text.data() + 1, text.size()));
    }
    auto frame = makeOwned<SpriteFrame>();
    frame->region = {{numbers[0], numbers[1]}, {numbers[2], numbers[3]}};
    frame->offset = {numbers[4], numbers[5]};
    frame->size = {numbers[6], numbers[7]};
    return frame;
}

}  // namespace

RefPtr<SpriteSheet> SpriteSheet::load(const std::string& file) {
    const RefPtr<Dictionary> root = PropertyList::readDictionary(file);
    const auto* frames = root->get<Dictionary>("frames");
    Texture* texture = frames ? TextureCache::load(folderOf(file) + root->text("texture")) : nullptr;
    if (!texture) {
        MissingResource::report("sheet", file);
        return nullptr;
    }

    auto sheet = makeOwned<SpriteSheet>();
    for (const auto& entry : *frames) {
        const RefPtr<SpriteFrame> frame = parseFrame(frames->text(entry.key));
        // A malformed entry costs only its own frame, not the sheet.
        if (!frame) continue;
        frame->name = entry.key;
        frame->texture = texture;
        sheet->frames_[entry.key] = frame;
    }
    return sheet;
}

SpriteFrame* SpriteSheet::find(const std::string& name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

}  // namespace engine
