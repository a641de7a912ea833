// The packer turns assets/ into the package that the game reads; see docs/assets.md.

#include <iostream>

#include "packer/Package.h"
#include "packer/Raster.h"

namespace {

constexpr const char* kUsage =
    "usage: packer build ASSETS SETTINGS PACKAGE\n"
    "       packer show SETTINGS TEXTURE.pvr.ccz PICTURE.png\n";

// Failed sources are listed together after the others were built, and one is enough for exit code
// 1.
int build(const packer::fs::path& assets, const packer::fs::path& settings, const packer::fs::path& package) {
    const std::vector<std::string> errors = packer::buildPackage(assets, settings, package);
    for (const std::string& error : errors) std::cerr << "packer: " << error << '\n';
    return errors.empty() ? 0 : 1;
}

/// Writes an enciphered texture as a picture to look at, on the night sky's violet.
int show(const std::string& settings, const std::string& texture, const std::string& picture) {
    // The settings must hold the same key that the texture was built with.
    const engine::TextureKey key = packer::readTextureKey(settings);
    auto image = engine::packed_texture::decode(packer::readFile(texture), key);
    if (!image) throw packer::SourceError("cannot decode " + texture);
    for (engine::Pixel& pixel : image->pixels) {
        const auto over = [&](int front, int back) {
            // The colour is already multiplied by alpha, so only the background is weighted. At
            // alpha 0 it shows unchanged; at alpha 128 a background of 90 adds 90 * 127 / 255 =
            // 44.
            return static_cast<std::uint8_t>(front + back * (255 - pixel.a) / 255);
        };
        // All three channels are computed before the assignment, so they still see the old alpha.
        pixel = {over(pixel.r, 0x5a), over(pixel.g, 0x4a), over(pixel.b, 0x8c), 255};
    }
    // The ending of the picture's name picks the format, so .webp and .jpg work too.
    packer::writeFile(picture, packer::encodePicture(*image, picture, key));
    return 0;
}

}  // namespace

// Exit codes are 0 for success, 1 for a failure and 2 for wrong arguments. Errors that concern no
// single source, such as a missing texture key, end up in the handler below.
int main(int argc, char** argv) try {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() == 4 && words[0] == "build") return build(words[1], words[2], words[3]);
    if (words.size() == 4 && words[0] == "show") return show(words[1], words[2], words[3]);
    std::cerr << kUsage;
    return 2;
} catch (const std::exception& error) {
    std::cerr << "packer: " << error.what() << '\n';
    return 1;
}
