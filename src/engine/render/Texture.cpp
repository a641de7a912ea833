/*
 * Keeps a picture's pixels until `handle` first needs them on a device, then holds only the
 * device's handle, which the destructor gives back.
 */
#include "engine/render/Texture.h"

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// Raised before each use, so ids start at 1 and 0 belongs to no content.
std::uint64_t lastContentId = 0;

}  // namespace

Texture::Texture(Image image, std::string path)
    : path_(std::move(path)),
      pixelSize_{static_cast<float>(image.width), static_cast<float>(image.height)},
      isOpaque_(
          std::all_of(image.pixels.begin(), image.pixels.end(), [](Pixel pixel) { return pixel.a == 255; })),
      contentId_(++lastContentId),
      pending_(std::move(image)) {}

Texture::~Texture() {
    if (device_) device_->destroyTexture(handle_);
}

void Texture::contentChanged() {
    contentId_ = ++lastContentId;
    // What was drawn is not inspected, so the texture counts as see-through from now on.
    isOpaque_ = false;
}

unsigned Texture::handle(RenderDevice& device) {
    if (!device_) {
        device_ = &device;
        handle_ = device.createTexture(std::exchange(pending_, {}));
    }
    return handle_;
}

}  // namespace engine
