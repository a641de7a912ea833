#pragma once

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets, by name. Of two sheets with the same frame, the one
/// added last answers.
class FrameCache {
public:
    /// Loading is not counted: one removeSheet undoes any number of these.
    static void addSheet(const std::string& file);
    /// The sheet's texture stays in the TextureCache.
    static void removeSheet(const std::string& file);
    static bool hasSheet(const std::string& file);

    /// For a frame that may well be absent.
    static SpriteFrame* find(const std::string& name);
    /// For a frame that should be there: its absence is reported.
    static SpriteFrame* get(const std::string& name);
};

}  // namespace engine
