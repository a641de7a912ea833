/*
 * Loads pictures by name and saves them as PNG. The suffix picks the decoder, packed_texture for
 * ".pvr.ccz" and SDL_image otherwise, and the result is premultiplied unless it is a packed file
 * declared to be so already. Key and declaration are shared by all loads and read at each one, so
 * they must be set before the first packed file is loaded.
 */
#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include <memory>

#include "engine/io/Files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

TextureKey textureKey{};
bool isPvrPremultiplied = false;

// Adding 127 rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Opaque
// pixels would come out unchanged and are skipped. A second pass would darken translucent pixels
// again.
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
    // SDL reads straight from `bytes` without a copy, and the 1 makes it close the stream itself.
    // Empty input ends in a null surface.
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1),
                    SDL_FreeSurface);
    if (!surface || std::max(surface->w, surface->h) > Image::kMaxSide) return std::nullopt;
    // Pictures with alpha usually come in this form already, and a conversion would copy them again.
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!surface) return std::nullopt;
    }

    Image image{surface->w, surface->h, {}};
    image.pixels.reserve(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int row = 0; row < surface->h; ++row) {
        // Goes row by row because `pitch` may exceed the width times four.
        const auto* first = reinterpret_cast<const Pixel*>(static_cast<const char*>(surface->pixels) +
                                                           static_cast<std::ptrdiff_t>(row) * surface->pitch);
        image.pixels.insert(image.pixels.end(), first, first + surface->w);
    }
    return image;
}

}  // namespace

std::optional<Image> ImageFile::load(const std::string& name) {
    auto bytes = Files::read(name);
    if (!bytes) return std::nullopt;

    const bool isPacked = name.ends_with(".pvr.ccz");
    // The packed decoder deciphers in place, so it is handed the buffer to keep.
    auto image = isPacked ? packed_texture::decode(std::move(*bytes), textureKey) : decodePlain(*bytes);
    if (image && !(isPacked && isPvrPremultiplied)) premultiply(*image);
    return image;
}

bool ImageFile::savePng(const Image& image, const std::string& path) {
    // The surface borrows the pixels and does not free them; the cast is there because SDL takes
    // no const pointer. Colours are written as they stand, without dividing by alpha.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(
                              const_cast<Pixel*>(image.pixels.data()), image.width, image.height, 32,
                              image.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

void ImageFile::setTextureKey(const TextureKey& key) { textureKey = key; }

void ImageFile::setPvrPremultiplied(bool premultiplied) { isPvrPremultiplied = premultiplied; }

}  // namespace engine
