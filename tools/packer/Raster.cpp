/*
 * Draws SVG text into an image and encodes images as files. rasterize lets librsvg draw through
 * cairo straight into the image's own memory, then swaps the channels from cairo's order to RGBA.
 * encodePicture picks an encoder by the ending of the name. Pixels carry colour already multiplied
 * by alpha, as cairo draws it, so each encoder must convert or accept that form. Encoders that
 * alter pixels work on a copy.
 */
#include "packer/Raster.h"

#include <librsvg/rsvg.h>
#include <webp/encode.h>

#include <cmath>
#include <cstdio>
// libjpeg's header needs <cstdio> before it.
#include <jpeglib.h>

#include "engine/core/Text.h"
#include "packer/Owned.h"
#include "packer/Source.h"

namespace packer {
namespace {

using engine::Image;
using engine::Pixel;

constexpr int kLossyQuality = 95;

/// Cairo keeps its pixels as BGRA; the same swap goes both ways.
void swapRedAndBlue(Image& image) {
    for (Pixel& pixel : image.pixels) std::swap(pixel.r, pixel.b);
}

// The surface borrows the pixels, so the image must outlive it and must not be resized meanwhile.
// It relies on four bytes per pixel, with no gap between rows.
Owned<cairo_surface_t> surfaceOver(Image& image) {
    return own(cairo_image_surface_create_for_data(&image.pixels[0].r, CAIRO_FORMAT_ARGB32, image.width,
                                                   image.height, image.width * 4),
               cairo_surface_destroy);
}

std::string encodePng(Image image) {
    swapRedAndBlue(image);
    std::string bytes;
    const auto append = [](void* output, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(output)->append(reinterpret_cast<const char*>(data), size);
        return CAIRO_STATUS_SUCCESS;
    };
    // Cairo divides the colours by alpha itself when it writes a PNG, so only the channel order
    // had to change before.
    cairo_surface_write_to_png_stream(surfaceOver(image).get(), append, &bytes);
    return bytes;
}

std::string encodeWebp(Image image) {
    for (Pixel& pixel : image.pixels) {
        // WebP wants colours that are not multiplied by alpha. A channel of 64 at alpha 128
        // becomes 64 * 255 / 128 = 127. Clear pixels are skipped, as they would divide by zero.
        if (pixel.a == 0) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = std::min(255, *channel * 255 / pixel.a);
    }
    WebPConfig config;
    WebPPicture picture;
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    bool isDone = WebPConfigPreset(&config, WEBP_PRESET_DRAWING, kLossyQuality) && WebPPictureInit(&picture);
    config.use_sharp_yuv = 1;
    // This must be set before the import, which fills either the ARGB or the YUV planes by it. The
    // sharp conversion needs ARGB to start from.
    picture.use_argb = 1;
    picture.width = image.width;
    picture.height = image.height;
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    isDone = isDone && WebPPictureImportRGBA(&picture, &image.pixels[0].r, image.width * 4) &&
             WebPEncode(&config, &picture);

    // The bytes are copied and both buffers freed before the throw, so a failed encoding leaks
    // nothing.
    std::string bytes(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPPictureFree(&picture);
    WebPMemoryWriterClear(&writer);
    if (!isDone) throw SourceError("WebP encoding failed");
    return bytes;
}

std::string encodeJpeg(Image image) {
    jpeg_compress_struct encoder{};
    jpeg_error_mgr errors{};
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    // libjpeg allocates this buffer and may replace it as it grows, so it is read only after the
    // compression has finished.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = image.width;
    encoder.image_height = image.height;
    encoder.input_components = 4;
    // The fourth byte is ignored. Since the colours are multiplied by alpha, clear areas come out
    // black.
    encoder.in_color_space = JCS_EXT_RGBX;
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, kLossyQuality, TRUE);
    // The defaults store colour at half resolution; a factor of 1 keeps it full, so that coloured
    // edges stay sharp. It has to follow jpeg_set_defaults, which would overwrite it.
    encoder.comp_info[0].h_samp_factor = encoder.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&encoder, TRUE);
    for (int y = 0; y < image.height; ++y) {
        JSAMPROW row = &image.at(0, y).r;
        jpeg_write_scanlines(&encoder, &row, 1);
    }
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    return {reinterpret_cast<const char*>(own(buffer, std::free).get()), size};
}

double storedScale(const std::string& svg) {
    const std::string attribute = "data-scale=\"";
    const std::size_t at = svg.find(attribute);
    // Only an attribute before the first '>' counts, so the root must be the first tag. If there
    // is none, find returns the largest value and the scale is 1.
    return at < svg.find('>') ? engine::parseDouble(svg.substr(at + attribute.size(), 16)) : 1;
}

}  // namespace

Image rasterize(const std::string& svg) {
    GError* error = nullptr;
    const auto handle =
        own(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
            g_object_unref);
    if (!handle) throw SourceError(error->message);

    RsvgRectangle box{};
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &box.width, &box.height) || box.width < 1 ||
        box.height < 1) {
        throw SourceError("a picture needs a width and a height");
    }
    const double scale = storedScale(svg);
    Image image = Image::blank(static_cast<int>(std::lround(box.width * scale)),
                               static_cast<int>(std::lround(box.height * scale)));
    {
        // The context keeps its own reference to the surface, so the temporary may go at once. The
        // block ends the drawing before the pixels are touched again.
        const auto canvas = own(cairo_create(surfaceOver(image).get()), cairo_destroy);
        // The factor comes from the rounded size, so the drawing fills the image exactly. A width
        // of 25 at scale 1.5 rounds to 38 pixels and is drawn at 38 / 25 = 1.52.
        cairo_scale(canvas.get(), image.width / box.width, image.height / box.height);
        if (!rsvg_handle_render_document(handle.get(), canvas.get(), &box, &error))
            throw SourceError(error->message);
    }
    swapRedAndBlue(image);
    return image;
}

std::string encodePicture(const Image& image, const std::string& name, const engine::TextureKey& key) {
    if (name.ends_with(".pvr.ccz")) return engine::packed_texture::encode(image, key);
    if (name.ends_with(".png")) return encodePng(image);
    if (name.ends_with(".webp")) return encodeWebp(image);
    if (name.ends_with(".jpg")) return encodeJpeg(image);
    throw SourceError("no picture format ends like " + name);
}

}  // namespace packer
