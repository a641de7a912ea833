#include "engine/render/PackedTexture.h"

#include <zlib.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <span>

namespace engine::packed_texture {
namespace {

static_assert(std::endian::native == std::endian::little, "headers are copied as they lie in memory");

/// The file's only plain bytes. The nonce is the pixels' checksum, so files differ in key stream.
struct FileHeader {
    std::array<char, 4> magic{'C', 'C', 'Z', 'p'};
    std::uint32_t nonce = 0;
};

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
            const std::uint32_t first = sum + key[sum & 3];
            sum += kDelta;
            const std::uint32_t second = sum + key[sum >> 11 & 3];
            for (std::size_t i = 0; i < kGroup; ++i) {
                left[i] += ((right[i] << 4 ^ right[i] >> 5) + right[i]) ^ first;
                right[i] += ((left[i] << 4 ^ left[i] >> 5) + left[i]) ^ second;
            }
        }
        const auto stream = std::bit_cast<std::array<char, sizeof halves>>(halves);
        const std::size_t count = std::min(bytes.size(), stream.size());
        for (std::size_t i = 0; i < count; ++i) bytes[i] ^= stream[i];
        bytes = bytes.subspan(count);
    }
}

class Inflater {
public:
    explicit Inflater(std::span<char> input) {
        stream_.next_in = reinterpret_cast<Bytef*>(input.data());
        stream_.avail_in = input.size();
        status_ = inflateInit(&stream_);
    }
    Inflater(const Inflater&) = delete;
    ~Inflater() { inflateEnd(&stream_); }

    bool read(void* output, std::size_t size) {
        stream_.next_out = static_cast<Bytef*>(output);
        stream_.avail_out = size;
        if (status_ == Z_OK) status_ = inflate(&stream_, Z_SYNC_FLUSH);
        return stream_.avail_out == 0;
    }
    /// The stream has ended and its checksum holds.
    bool isComplete() const { return status_ == Z_STREAM_END; }

private:
    z_stream stream_{};
    int status_;
};

}  // namespace

std::string encode(const Image& image, const TextureKey& key) {
    const PvrHeader pvr{.height = image.height, .width = image.width};
    std::string plain(reinterpret_cast<const char*>(&pvr), sizeof pvr);
    plain.append(reinterpret_cast<const char*>(image.pixels.data()), image.pixels.size() * sizeof(Pixel));
    const auto* source = reinterpret_cast<const Bytef*>(plain.data());

    uLongf size = compressBound(plain.size());
    std::string payload(size, '\0');
    compress2(reinterpret_cast<Bytef*>(payload.data()), &size, source, plain.size(), Z_DEFAULT_COMPRESSION);
    payload.resize(size);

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
    Inflater inflater(payload);
    PvrHeader pvr;
    if (!inflater.read(&pvr, sizeof pvr) || pvr != PvrHeader{.height = pvr.height, .width = pvr.width}) {
        return std::nullopt;
    }
    if (std::min(pvr.width, pvr.height) < 1 || std::max(pvr.width, pvr.height) > Image::kMaxSide) {
        return std::nullopt;
    }

    Image image = Image::blank(pvr.width, pvr.height);
    if (!inflater.read(image.pixels.data(), image.pixels.size() * sizeof(Pixel)) || !inflater.isComplete()) {
        return std::nullopt;
    }
    return image;
}

std::optional<TextureKey> parseKey(std::string_view digits) {
    constexpr std::size_t kWordDigits = 8;
    TextureKey key{};
    if (digits.size() != key.size() * kWordDigits) return std::nullopt;
    const char* first = digits.data();
    for (std::uint32_t& word : key) {
        if (std::from_chars(first, first + kWordDigits, word, 16).ptr != first + kWordDigits)
            return std::nullopt;
        first += kWordDigits;
    }
    return key;
}

}  // namespace engine::packed_texture
