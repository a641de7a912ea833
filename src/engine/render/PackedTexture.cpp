/*
 * Writes and reads enciphered, deflated pictures. `encode` puts a PvrHeader before the pixels,
 * deflates both, enciphers the result and prefixes a plain FileHeader that carries the nonce.
 * `decode` runs the other way: it deciphers, inflates just the header to learn the size, then
 * inflates everything into the pixel array. Both sides share the header structs and their default
 * values, so changing one changes which files are accepted.
 */
#include "engine/render/PackedTexture.h"

#include <libdeflate.h>
#include <zlib.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <memory>
#include <optional>
#include <span>

namespace engine::packed_texture {
namespace {

// The key stream's words are turned into bytes in native order as well.
static_assert(std::endian::native == std::endian::little, "headers are copied as they lie in memory");

/// The file's only plain bytes. The nonce is the pixels' checksum, so files differ in key stream.
struct FileHeader {
    std::array<char, 4> magic{'C', 'C', 'Z', 'p'};
    std::uint32_t nonce = 0;
};

// Copied to and from the file as raw bytes, so order and size of the members are the format: 52
// bytes without padding, height before width.
struct PvrHeader {
    std::uint32_t version = 0x03525650;
    std::uint32_t flags = 2;  // Premultiplied.
    std::array<char, 8> pixelFormat{'r', 'g', 'b', 'a', 8, 8, 8, 8};
    std::uint32_t colorSpace = 0;
    std::uint32_t channelType = 0;
    std::int32_t height = 0;
    std::int32_t width = 0;
    std::uint32_t depth = 1;
    std::uint32_t surfaces = 1;
    std::uint32_t faces = 1;
    std::uint32_t mipLevels = 1;
    std::uint32_t metadataSize = 0;

    bool operator==(const PvrHeader&) const = default;
};

/// Enciphers and deciphers alike. Blocks go in groups, which lets the compiler vectorise the rounds.
void applyKeyStream(std::span<char> bytes, const TextureKey& key, std::uint32_t nonce) {
    // Part of the file format, not just a matter of speed: a group yields its 32 left halves
    // first, then its 32 right halves, 256 bytes in all. Another group size would reorder the
    // stream and make existing files unreadable.
    constexpr std::size_t kGroup = 32;
    constexpr std::uint32_t kDelta = 0x9E3779B9;
    std::uint32_t counter = 0;
    while (!bytes.empty()) {
        std::uint32_t halves[2][kGroup];
        auto& [left, right] = halves;
        for (std::size_t i = 0; i < kGroup; ++i) {
            left[i] = nonce;
            right[i] = counter++;
        }
        for (std::uint32_t round = 0, sum = 0; round < 32; ++round) {
            // The key words are the same for all blocks in a round, so they are worked out once.
            // `first` takes the sum before it grows and `second` after.
            const std::uint32_t first = sum + key[sum & 3];
            sum += kDelta;
            const std::uint32_t second = sum + key[sum >> 11 & 3];
            for (std::size_t i = 0; i < kGroup; ++i) {
                left[i] += ((right[i] << 4 ^ right[i] >> 5) + right[i]) ^ first;
                right[i] += ((left[i] << 4 ^ left[i] >> 5) + left[i]) ^ second;
            }
        }
        const auto stream = std::bit_cast<std::array<char, sizeof halves>>(halves);
        // The last group is cut to fit: 300 bytes use 256 from one group and 44 from the next.
        const std::size_t count = std::min(bytes.size(), stream.size());
        for (std::size_t i = 0; i < count; ++i) bytes[i] ^= stream[i];
        bytes = bytes.subspan(count);
    }
}

/// The header alone, through zlib, which can stop early: it tells how large the pixels are.
std::optional<PvrHeader> readHeader(std::span<const char> payload) {
    z_stream stream{};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(payload.data()));
    stream.avail_in = static_cast<uInt>(payload.size());
    PvrHeader pvr;
    stream.next_out = reinterpret_cast<Bytef*>(&pvr);
    stream.avail_out = sizeof pvr;
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    // Z_OK is the normal case, as the output fills up while pixels remain. A payload too short to
    // yield 52 bytes leaves room in the output and is refused.
    const bool isWhole = (status == Z_OK || status == Z_STREAM_END) && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!isWhole) return std::nullopt;
    return pvr;
}

/// The whole stream in one go, which is several times faster than zlib's, checksum and all. False
/// unless it fills `output` exactly.
bool inflateWhole(std::span<const char> payload, std::span<char> output) {
    // One decompressor per thread, made on first use and then kept, since two threads must not use
    // the same one at once.
    thread_local const std::unique_ptr<libdeflate_decompressor, decltype(&libdeflate_free_decompressor)>
        decompressor(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    return decompressor &&
           libdeflate_zlib_decompress(decompressor.get(), payload.data(), payload.size(), output.data(),
                                      output.size(), nullptr) == LIBDEFLATE_SUCCESS;
}

}  // namespace

std::string encode(const Image& image, const TextureKey& key) {
    const PvrHeader pvr{.height = image.height, .width = image.width};
    std::string plain(reinterpret_cast<const char*>(&pvr), sizeof pvr);
    plain.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel));
    const auto* source = reinterpret_cast<const Bytef*>(plain.data());

    // The bound covers the worst case, so compression cannot run out of room; `size` then becomes
    // the real length and the string is cut to it.
    uLongf size = compressBound(plain.size());
    std::string payload(size, '\0');
    compress2(reinterpret_cast<Bytef*>(payload.data()), &size, source, plain.size(), Z_DEFAULT_COMPRESSION);
    payload.resize(size);

    // The checksum is taken over header and pixels before compression. `decode` uses it only as
    // the nonce and does not compare it with the result.
    const FileHeader header{.nonce = static_cast<std::uint32_t>(crc32(0, source, plain.size()))};
    applyKeyStream(payload, key, header.nonce);
    return std::string(reinterpret_cast<const char*>(&header), sizeof header) + payload;
}

std::optional<Image> decode(std::string bytes, const TextureKey& key) {
    FileHeader header;
    if (bytes.size() < sizeof header) return std::nullopt;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (header.magic != FileHeader().magic) return std::nullopt;

    const auto payload = std::span(bytes).subspan(sizeof header);
    applyKeyStream(payload, key, header.nonce);
    const auto pvr = readHeader(payload);
    // Compares with a default header that has the same size, so a file that differs in any other
    // field, such as flags or mip levels, is refused.
    if (!pvr || *pvr != PvrHeader{.height = pvr->height, .width = pvr->width}) return std::nullopt;
    // Checked before anything is allocated: the limit keeps the pixels to 4096 * 4096 * 4 bytes,
    // or 64 MiB, and rules out a negative side.
    if (std::min(pvr->width, pvr->height) < 1 || std::max(pvr->width, pvr->height) > Image::kMaxSide) {
        return std::nullopt;
    }

    // The header lands in the pixels' place and is then moved out of the way.
    constexpr std::size_t kHeaderPixels = (sizeof(PvrHeader) + sizeof(Pixel) - 1) / sizeof(Pixel);
    // The 52 header bytes take exactly 13 pixels, so erasing those leaves the first real pixel at
    // the front. A 2 by 2 picture is inflated into 17 pixels, of which 4 remain.
    static_assert(kHeaderPixels * sizeof(Pixel) == sizeof(PvrHeader), "the header fills whole pixels");
    const auto count = static_cast<std::size_t>(pvr->width) * static_cast<std::size_t>(pvr->height);
    Image image{pvr->width, pvr->height, std::vector<Pixel>(kHeaderPixels + count)};
    const std::span output(reinterpret_cast<char*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel));
    if (!inflateWhole(payload, output)) return std::nullopt;
    image.pixels.erase(image.pixels.begin(), image.pixels.begin() + kHeaderPixels);
    return image;
}

std::optional<TextureKey> parseKey(std::string_view digits) {
    constexpr std::size_t kWordDigits = 8;
    TextureKey key{};
    if (digits.size() != key.size() * kWordDigits) return std::nullopt;
    const char* first = digits.data();
    for (std::uint32_t& word : key) {
        // Parsing stops at the first character that is no hex digit, so the end pointer shows
        // whether all eight were used. A "0x" prefix fails for that reason, and eight digits
        // cannot overflow the word.
        if (std::from_chars(first, first + kWordDigits, word, 16).ptr != first + kWordDigits)
            return std::nullopt;
        first += kWordDigits;
    }
    return key;
}

}  // namespace engine::packed_texture
