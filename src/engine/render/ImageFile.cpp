#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include <memory>

#include "engine/io/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

TextureKey textureKey{};
bool isPvrPremultiplied = false;

void premultiply(Image& image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        const auto scaled = [&](int channel) {
            return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
        };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
}

std::optional<Image> decodePlain(const std::string& bytes) {
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                    SDL_FreeSurface);
    if (!surface || std::max(surface->w, surface->h) > Image::kMaxSide) return std::nullopt;
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface) return std::nullopt;

    const auto* first = static_cast<const Pixel*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::size_t>(surface->w) * surface->h}};
}

}  // namespace

std::optional<Image> ImageFile::load(const std::string& name) {
    auto bytes = Files::read(name);
    if (!bytes) return std::nullopt;

    const bool isPacked = name.ends_with(".pvr.ccz");
    auto image = isPacked ? packed_texture::decode(std::move(*bytes), textureKey) : decodePlain(*bytes);
    if (image && !(isPacked && isPvrPremultiplied)) premultiply(*image);
    return image;
}

bool ImageFile::savePng(const Image& image, const std::string& path) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
                              image.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void ImageFile::setTextureKey(const TextureKey& key) { textureKey = key; }

void ImageFile::setPvrPremultiplied(bool premultiplied) { isPvrPremultiplied = premultiplied; }

}  // namespace engine
