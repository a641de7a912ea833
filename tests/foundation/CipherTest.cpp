/*
 * Checks the RC4 and Base64 code against published vectors, then against input that is damaged or
 * incomplete. The cipher is tested at two levels: the raw routine on byte buffers, and the string
 * functions, which refuse an empty key.
 */
#include <gmock/gmock.h>

#include <span>

#include "engine/core/Text.h"
#include "foundation/coding/MVBase64Encode.h"
#include "foundation/coding/MVEncryptRC4.h"

using namespace morvek;

namespace {

TEST(Cipher, GivesTheKeyStreamsOfRfc6229) {
    const std::tuple<std::string, int, const char*> vectors[] = {
        {"\1\2\3\4\5", 0, "b2396305f03dc027ccc3524a0a1118a8"},
        {"\1\2\3\4\5", 4096, "ff25b58995996707e51fbdf08b34d875"},
        {"\1\2\3\4\5\6\7\10\11\12\13\14\15\16\17\20", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
        {"\x83\x32\x22\x77\x2a", 0, "80ad97bdc973df8a2e879e92a497efda"},
    };
    for (const auto& [key, offset, expected] : vectors) {
        // Enciphering zeros yields the key stream itself. The buffer ends 16 bytes past the
        // offset, so its last 16 bytes are the ones to compare; input and output share it, which
        // the routine must allow.
        std::vector<unsigned char> stream(offset + 16);
        const std::vector<unsigned char> keyBytes(key.begin(), key.end());
        EXPECT_EQ(
            MVEncryptRC4RC4(stream.data(), stream.size(), keyBytes.data(), keyBytes.size(), stream.data()),
            stream.data() + stream.size());
        std::string digits;
        for (const unsigned char byte : std::span(stream).last(16)) digits += engine::format("%02x", byte);
        EXPECT_EQ(digits, expected);
    }
    EXPECT_FALSE(MVEncryptRC4::encrypt("text", ""));
    EXPECT_FALSE(MVEncryptRC4::decrypt("dGV4dA==", ""));
}

TEST(Base64, GivesTheVectorsOfRfc4648) {
    // The index is the number of bytes taken from "foobar", so the row runs through each padding
    // length.
    const char* const encoded[] = {"", "Zg==", "Zm8=", "Zm9v", "Zm9vYg==", "Zm9vYmE=", "Zm9vYmFy"};
    for (std::size_t length = 0; length <= 6; ++length) {
        EXPECT_EQ(MVBase64Encode::encode({"foobar", length}), encoded[length]);
        EXPECT_EQ(MVBase64Encode::decode(encoded[length]), std::string("foobar", length));
    }
}

TEST(Base64, SkipsStrayBytesDropsAnUnpaddedTailAndRefusesALoneCharacter) {
    // Without the line break, blank and FF byte this is "Zm9v" and "YmE"; the second group lacks
    // its padding and is dropped whole.
    EXPECT_EQ(MVBase64Encode::decode("Zm\r\n9v \xffYmE"), "foo");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    // The lone Y carries 6 bits, 2 short of a byte.
    EXPECT_FALSE(MVBase64Encode::decode("Zm9vY="));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "base64Decode: encoding incomplete: at least 2 bits missing");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Base64Utils: error decoding");
}

}  // namespace
