/*
 * Holds Base64Encode and Base64Decode to known pairs in both directions, to a round trip over
 * every byte value, and to an empty result for malformed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/serial/Base64.h"

using namespace Engine;

namespace {
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
}  // namespace

TEST(Base64, EncodesTheStandardVectorsWithPadding) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), encoded) << plain;
        const auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded) << encoded;
        EXPECT_EQ(*decoded, Bytes(plain)) << encoded;
    }
}

TEST(Base64, RoundTripsEveryByteValueAndUsesPlusAndSlash) {
    std::vector<std::uint8_t> all;
    // Counting down puts FF FE FD first, which encodes to "//79", and the 256 bytes are one more
    // than 85 groups of three, so the text also ends in padding.
    for (int i = 0; i < 256; ++i) {
        all.push_back(static_cast<std::uint8_t>(255 - i));
    }
    const std::string encoded = Base64Encode(all);
    EXPECT_NE(encoded.find('+'), std::string::npos);
    EXPECT_NE(encoded.find('/'), std::string::npos);
    EXPECT_EQ(Base64Decode(encoded), all);
}

TEST(Base64, RejectsBadCharactersLengthsAndPadding) {
    // The decoder is strict: missing or misplaced padding, the URL-safe characters - and _, and
    // whitespace, even a final newline, are all refused.
    for (const char* bad :
         {"Zg=", "Zg", "Z===", "====", "Zm9v=Zm9", "Zg==Zg==", "Zm-v", "Zm_v", "Zm9v\n", " Zm9v", "Zm9*"}) {
        EXPECT_FALSE(Base64Decode(bad)) << '"' << bad << '"';
    }
}
