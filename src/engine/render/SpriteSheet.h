#pragma once

#include <map>

#include "engine/render/SpriteFrame.h"

namespace engine {

/// The frames of one sheet file: a property list that names a "texture" beside it and gives each of
/// its "frames" as "x y width height left bottom fullWidth fullHeight".
class SpriteSheet : public Ref {
public:
    /// Null, and reported, when the file or its texture is missing or damaged.
    static RefPtr<SpriteSheet> load(const std::string& file);

    /// Null when there is no such frame.
    SpriteFrame* find(const std::string& name) const;
    const std::map<std::string, RefPtr<SpriteFrame>>& frames() const { return frames_; }

private:
    std::map<std::string, RefPtr<SpriteFrame>> frames_;
};

}  // namespace engine
