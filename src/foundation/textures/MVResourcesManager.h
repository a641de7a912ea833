#pragma once

#include "engine/scene/Sprite.h"

namespace morvek {

/// Keeps large pictures from piling up in the texture cache: their textures are marked, and a
/// regular sweep drops the marked ones that nothing uses any more.
class MVResourcesManager : public engine::Ref {
public:
    static MVResourcesManager* sharedDataSource();

    /// A sprite whose texture is marked; null when the file cannot be loaded.
    static engine::Sprite* createAutoRelSp(const std::string& file);
    /// On a weak device, a copy of the picture drawn into a texture of its own.
    static engine::Sprite* createSp(const std::string& file);

    static bool endsWith(const std::string& text, const std::string& suffix) {
        return text.ends_with(suffix);
    }
    static std::string trimEnd(const std::string& text);

    /// The sweep.
    void removeUnUsedSpineTexture();
    /// Labels own their pictures, so fonts leave nothing to sweep.
    void removeUnUsedFontResources() {}
};

}  // namespace morvek
