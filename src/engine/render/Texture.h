#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

class RenderDevice;

/// A picture to draw with. Its pixels move to the render device when it is first drawn, so a game
/// that draws nothing needs no device.
class Texture : public Ref {
public:
    explicit Texture(Image image, std::string path = {});
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// The name it was loaded under; empty for a generated texture.
    const std::string& path() const { return path_; }
    Size pixelSize() const { return pixelSize_; }
    /// Every pixel is solid, so it can be drawn without blending.
    bool isOpaque() const { return isOpaque_; }

    /// Tells this content apart from that of every other texture, past or present.
    std::uint64_t contentId() const { return contentId_; }
    /// To be called by whoever draws into the texture.
    void contentChanged();

    /// The device's name for this texture, uploading it if need be.
    unsigned handle(RenderDevice& device);

private:
    std::string path_;
    Size pixelSize_;
    bool isOpaque_;
    std::uint64_t contentId_;
    Image pending_;
    RenderDevice* device_ = nullptr;
    unsigned handle_ = 0;
};

}  // namespace engine
